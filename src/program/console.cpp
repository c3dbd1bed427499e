#include "program/console.h"

#include "files/file_names.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace orb {

#ifdef Q_OS_WIN

QStringList programArguments(int, char **)
{
    QStringList arguments;
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
    return arguments;
}

namespace {

// The handle behind `out`: the one the program was given, else the console of
// the command prompt that started it, if any.
HANDLE handleFor(std::FILE *out)
{
    const DWORD which = out == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN)
        return handle;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return nullptr;
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    SetStdHandle(which, handle);
    return handle;
}

} // namespace

bool writeText(std::FILE *out, const QString &text)
{
    std::fflush(out);
    HANDLE handle = handleFor(out);
    if (!handle) {
        const std::wstring wide = text.trimmed().toStdWString();
        MessageBoxW(nullptr, wide.c_str(), L"Orbelune",
                    MB_OK | (out == stdout ? MB_ICONINFORMATION : MB_ICONWARNING));
        return true;
    }
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) {
        // a console shows any character given as such
        const std::wstring wide = text.toStdWString();
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) && written == wide.size();
    }
    // a pipe or a file: UTF-8
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
           && written == DWORD(bytes.size());
}

#else

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pathFromBytes(QByteArray(argv[i]));
    return arguments;
}

bool writeText(std::FILE *out, const QString &text)
{
    return std::fputs(text.toLocal8Bit().constData(), out) >= 0 && std::fflush(out) == 0;
}

#endif

} // namespace orb
