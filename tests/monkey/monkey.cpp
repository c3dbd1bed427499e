// The random-event test: starts the real orbelune on an X display and sends it
// seeded random clicks, double clicks, right clicks (on controls and on the
// bare stage), wheel turns, drags, keys (the stage's Ctrl+S, Ctrl+C and Ctrl+P,
// the lessons' Ctrl+Shift+S and Ctrl+O among them), held keys and close requests, aimed at the controls it finds on
// screen (the probe preloaded into the program lists them) and elsewhere. In
// the toolkit's save and print dialogs it types names, presses their buttons
// and Escape, and keeps away from what would leave the scratch folder the run
// works in (the folder lists, the folder and file fields of printing).
//
// During the title it sends a few events, which must open nothing; then it
// ends the title itself, through the probe, so that the same seed replays the
// same events however fast the machine is. After every event the program must
// answer within 5 s with at most one modal window shown apart from those opened
// from it (the print dialog's properties), and without a sanitizer report.
// Every 40 events a checkpoint proves that the menu can be reached
// ("Sommaire" on the stage, or the "Ok" of the dialog shown). When the program
// ends (after a "Fin", or a close request to the stage) its status must be 0,
// and it is started again.
//
//   orbelune_monkey --exe ORBELUNE --preload LIBS --log FILE --seed S --minutes M
//
// The same seed replays the same choices. On a failure it prints the seed and
// the events since the last checkpoint, and exits with status 1.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAnswerMs = 5000;      // the program must answer within this after every event
constexpr int kStartMs = 20000;      // a start under the sanitizers may take longer than an event
constexpr int kCheckpointEvery = 40; // events between two proofs that the menu can be reached

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Control {
    Rect r;
    std::string cls, text;
    bool enabled = false;
};

struct Win {
    unsigned long id = 0, owner = 0; // owner: the window it is transient for
    Rect r;
    std::string kind, cls, title;
    bool modal = false;
    std::vector<Control> controls;

    // One of the toolkit's own dialogs (save, print, its properties), which
    // the test works more carefully than the program's.
    bool toolkits() const { return kind == "dialog" && cls != "QDialog"; }
};

struct View {
    std::vector<Win> windows;
    unsigned long activeModal = 0;

    const Win *find(unsigned long id) const
    {
        for (const Win &w : windows)
            if (w.id == id)
                return &w;
        return nullptr;
    }
    const Win *titled(const std::string &title, const std::string &kind) const
    {
        for (const Win &w : windows)
            if (w.title == title && w.kind == kind)
                return &w;
        return nullptr;
    }
    const Win *ofKind(const std::string &kind) const
    {
        for (const Win &w : windows)
            if (w.kind == kind)
                return &w;
        return nullptr;
    }
};

std::string describe(const Rect &r)
{
    return std::to_string(r.w) + "x" + std::to_string(r.h) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y);
}

// ---------------------------------------------------------------- the program

class Program {
public:
    Program(std::string exe, std::string preload, std::string log)
        : exe_(std::move(exe)), preload_(std::move(preload)), log_(std::move(log))
    {
    }
    ~Program() { kill(); }

    void start()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
            std::perror("socketpair");
            std::exit(2);
        }
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(sv[1], 3); // the copy keeps no close-on-exec
            setenv("ORBELUNE_PROBE_FD", "3", 1);
            if (!preload_.empty())
                setenv("LD_PRELOAD", preload_.c_str(), 1);
            const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(log, 1);
            dup2(log, 2);
            execl(exe_.c_str(), exe_.c_str(), static_cast<char *>(nullptr));
            std::perror("exec");
            _exit(127);
        }
        close(sv[1]);
        fd_ = sv[0];
        ++starts_;
    }

    enum class Answer { Ok, Ended, Late };

    // Asks the probe what is on screen; with `endTitle`, it first lets the
    // program's title end.
    Answer ask(View &screen, int timeoutMs, bool endTitle = false)
    {
        if (fd_ < 0)
            return Answer::Ended;
        const char *request = endTitle ? "E\n" : "?\n";
        if (::send(fd_, request, 2, MSG_NOSIGNAL) != 2)
            return Answer::Ended;
        std::string text;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (text.size() < 2 || text.compare(text.size() - 2, 2, ".\n") != 0
               || (text.size() > 2 && text[text.size() - 3] != '\n')) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return Answer::Late;
            pollfd p{fd_, POLLIN, 0};
            const int n = poll(&p, 1, int(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return Answer::Late;
            char buffer[65536];
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return Answer::Ended;
            text.append(buffer, size_t(got));
        }
        screen = parse(text);
        return Answer::Ok;
    }

    // Waits for the program to end; returns its wait status, or -1 if it is
    // still running after `timeoutMs`.
    int waitEnd(int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (pid_ > 0) {
            int status = 0;
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                closeChannel();
                return status;
            }
            if (Clock::now() > deadline)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }

    void kill()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        closeChannel();
    }

    int starts() const { return starts_; }

private:
    void closeChannel()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

    static View parse(const std::string &text)
    {
        View screen;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() < 2)
                continue;
            std::istringstream l(line.substr(2));
            if (line[0] == 'W') {
                Win w;
                int modal = 0;
                l >> w.id >> w.r.x >> w.r.y >> w.r.w >> w.r.h >> w.kind >> modal >> w.owner >> w.cls;
                w.modal = modal != 0;
                std::getline(l >> std::ws, w.title);
                screen.windows.push_back(w);
            } else if (line[0] == 'C' && !screen.windows.empty()) {
                Control c;
                int enabled = 0;
                l >> c.r.x >> c.r.y >> c.r.w >> c.r.h >> c.cls >> enabled;
                c.enabled = enabled != 0;
                std::getline(l >> std::ws, c.text);
                screen.windows.back().controls.push_back(c);
            } else if (line[0] == 'A') {
                l >> screen.activeModal;
            }
        }
        return screen;
    }

    std::string exe_, preload_, log_;
    pid_t pid_ = -1;
    int fd_ = -1;
    int starts_ = 0;
};

// ---------------------------------------------------------------- the X events

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a window may close between the probe's answer and the event
}

class Input {
public:
    Input()
    {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_) {
            std::fprintf(stderr, "monkey: cannot open the X display\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreXErrors);
        wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
        wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
        width_ = DisplayWidth(dpy_, DefaultScreen(dpy_));
        height_ = DisplayHeight(dpy_, DefaultScreen(dpy_));
    }
    ~Input() { XCloseDisplay(dpy_); }

    int width() const { return width_; }
    int height() const { return height_; }

    void move(int x, int y)
    {
        XTestFakeMotionEvent(dpy_, -1, x, y, 0);
        XFlush(dpy_);
    }
    void button(unsigned b, bool down)
    {
        XTestFakeButtonEvent(dpy_, b, down, 0);
        XFlush(dpy_);
    }
    void click(int x, int y, unsigned b = 1)
    {
        move(x, y);
        pause(5);
        button(b, true);
        pause(10);
        button(b, false);
    }
    void key(KeySym sym, bool down)
    {
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        if (code == 0)
            return;
        XTestFakeKeyEvent(dpy_, code, down, 0);
        XFlush(dpy_);
    }
    void tap(KeySym sym, bool shift = false, bool control = false)
    {
        if (control)
            key(XK_Control_L, true);
        if (shift)
            key(XK_Shift_L, true);
        key(sym, true);
        pause(10);
        key(sym, false);
        if (shift)
            key(XK_Shift_L, false);
        if (control)
            key(XK_Control_L, false);
    }
    // What a window manager sends when the user closes a window.
    void closeRequest(unsigned long window)
    {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = window;
        ev.xclient.message_type = wmProtocols_;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(wmDelete_);
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy_, window, False, NoEventMask, &ev);
        XFlush(dpy_);
    }
    void releaseAll()
    {
        for (unsigned b = 1; b <= 3; ++b)
            button(b, false);
        key(XK_Shift_L, false);
        key(XK_Control_L, false);
    }
    static void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    Display *dpy_ = nullptr;
    Atom wmProtocols_ = 0, wmDelete_ = 0;
    int width_ = 0, height_ = 0;
};

// ---------------------------------------------------------------- the test

struct Options {
    std::string exe, preload, log;
    unsigned long long seed = 1;
    double minutes = 1;
    bool trace = false; // print every event as it is sent
};

class Monkey {
public:
    explicit Monkey(const Options &o) : o_(o), rng_(o.seed), program_(o.exe, o.preload, o.log) {}

    int run()
    {
        std::printf("monkey: seed %llu, %.1f minutes\n", o_.seed, o_.minutes);
        std::fflush(stdout);
        start();
        const auto end = Clock::now() + std::chrono::milliseconds(long(o_.minutes * 60000));
        while (Clock::now() < end) {
            if (events_ % kCheckpointEvery == 0 && events_ > 0 && !justCheckpointed_) {
                checkpoint();
                justCheckpointed_ = true;
                continue;
            }
            justCheckpointed_ = false;
            oneEvent();
        }
        // The end: back to the menu, and its "Fin" must end the program with status 0.
        checkpoint();
        const Win *menu = screen_.titled("Sommaire", "dialog");
        const Control *fin = menu ? named(*menu, "Fin") : nullptr;
        if (!fin)
            fail("the menu shows no \"Fin\"");
        note("click \"Fin\" of the menu to end the run");
        input_.click(centre(fin->r).first, centre(fin->r).second);
        ended(true);
        std::printf("monkey: passed; seed %llu, %d events in %.1f minutes, %d checkpoints, %d starts, %d ends with "
                    "status 0, %d close requests\n",
                    o_.seed, events_, minutesSoFar(), checkpoints_, program_.starts(), ends_, closeRequests_);
        for (const auto &[kind, count] : kinds_)
            std::printf("  %-12s %d\n", kind.c_str(), count);
        return 0;
    }

private:
    // ---- starting and ending
    void start()
    {
        program_.start();
        const auto deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
        while (true) {
            switch (program_.ask(screen_, kStartMs)) {
            case Program::Answer::Ok:
                if (!screen_.windows.empty()) {
                    title();
                    return;
                }
                break;
            case Program::Answer::Ended:
                fail("the program ended while starting, with " + statusText(program_.waitEnd(30000)));
            case Program::Answer::Late:
                fail("the program did not answer within " + std::to_string(kStartMs / 1000) + " s of its start");
            }
            if (Clock::now() > deadline)
                fail("the program showed no window within " + std::to_string(kStartMs / 1000) + " s");
            Input::pause(100);
        }
    }

    // The title takes no command: a few events (a right click on the stage, its
    // shortcuts, a click, a key) open nothing. Then the test ends the title and
    // the menu must open.
    void title()
    {
        const Win *stage = screen_.ofKind("window");
        if (!stage)
            return;
        const Rect r = stage->r;
        for (int i = int(pick(5)); i > 0; --i) {
            count("title");
            const int roll = int(pick(4));
            const auto [x, y] = randomPoint(r);
            if (roll == 0) {
                note("right click on the title " + at(x, y));
                input_.click(x, y, 3);
            } else if (roll == 1) {
                const char k = "scpoS"[pick(5)];
                const bool shift = k == 'S';
                note(std::string("key Ctrl+") + (shift ? "Shift+S" : std::string(1, char(k - 32))) +
                     " during the title");
                input_.tap(KeySym(shift ? 's' : k), shift, true);
            } else if (roll == 2) {
                note("click on the title " + at(x, y));
                input_.click(x, y);
            } else {
                note("key Escape during the title");
                input_.tap(XK_Escape);
            }
            Input::pause(int(10 + pick(110)));
            check();
            for (const Win &w : screen_.windows)
                if (w.kind != "window")
                    fail("the title took a command: " + where(w) + " is shown");
        }
        note("end the title");
        const auto deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
        bool asked = false;
        while (Clock::now() < deadline) {
            if (program_.ask(screen_, kStartMs, !asked) != Program::Answer::Ok)
                fail("the program did not answer at the end of its title");
            asked = true;
            if (screen_.titled("Sommaire", "dialog"))
                return;
            Input::pause(100);
        }
        fail("the menu did not open within " + std::to_string(kStartMs / 1000) + " s of the title's end");
    }

    static std::string statusText(int status)
    {
        if (status == -1)
            return "no end: it stopped answering but still runs";
        return WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                 : "signal " + std::to_string(WTERMSIG(status));
    }

    // The program has closed its end of the channel: it must end with status 0,
    // and is started again unless `last`.
    void ended(bool last)
    {
        const int status = program_.waitEnd(30000);
        checkReports();
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("the program ended with " + statusText(status));
        ++ends_;
        note("the program ended with status 0");
        input_.releaseAll();
        if (!last)
            start();
    }

    void checkReports()
    {
        std::ifstream log(o_.log);
        log.seekg(logRead_);
        std::string line;
        while (std::getline(log, line)) {
            if (line.find("ERROR: AddressSanitizer") != std::string::npos
                || line.find("ERROR: LeakSanitizer") != std::string::npos
                || line.find("runtime error:") != std::string::npos
                || line.find("WARNING: AddressSanitizer") != std::string::npos)
                fail("sanitizer report: " + line);
        }
        log.clear();
        log.seekg(0, std::ios::end);
        logRead_ = log.tellg();
    }

    // ---- after every event
    void check()
    {
        switch (program_.ask(screen_, kAnswerMs)) {
            case Program::Answer::Ok: {
                // A modal window opened from another (the print dialog's
                // properties, a question of the save dialog) stands on it;
                // two opened from the stage would stand side by side.
                auto modalWindow = [](const Win *w) { return w && w->modal && w->kind != "window"; };
                int dialogs = 0;
                std::string titles;
                for (const Win &w : screen_.windows)
                    if (modalWindow(&w)) {
                        titles += " \"" + w.title + "\"";
                        dialogs += !modalWindow(screen_.find(w.owner));
                    }
                if (dialogs > 1)
                    fail(std::to_string(dialogs) + " modal windows shown side by side:" + titles);
                return;
            }
            case Program::Answer::Ended:
                ended(false);
                return;
            case Program::Answer::Late:
                fail("no answer within " + std::to_string(kAnswerMs / 1000) + " s");
        }
    }

    // ---- one random event
    void oneEvent()
    {
        ++events_;
        const Win *target = pickWindow();
        if (!target) {
            note("wait");
            Input::pause(200);
            check();
            return;
        }
        const Win *modal = screen_.find(screen_.activeModal);
        if (modal && modal->toolkits()) {
            if (pick(100) < 97)
                toolkitDialogEvent(*modal);
            else
                closeRequest();
            Input::pause(int(10 + pick(110)));
            check();
            return;
        }
        if (const Win *popup = screen_.ofKind("popup"); popup && pick(100) < 60)
            target = popup;
        const int roll = int(pick(100));
        if (roll < 32)
            clickControl(*target, 1, false);
        else if (roll < 38)
            clickControl(*target, 1, true);
        else if (roll < 46)
            clickAt(randomPoint(target->r), 1, "click on " + where(*target));
        else if (roll < 50)
            clickAt(randomPoint({0, 0, input_.width(), input_.height()}), 1, "click on the screen");
        else if (roll < 54 && target->kind == "window")
            rightClickBare(*target);
        else if (roll < 54)
            clickControl(*target, 3, false);
        else if (roll < 60)
            wheel(*target);
        else if (roll < 66)
            drag(*target);
        else if (roll < 94)
            typeKey();
        else if (roll < 97)
            holdKey();
        else
            closeRequest();
        Input::pause(int(10 + pick(110)));
        check();
    }

    const Win *pickWindow()
    {
        if (screen_.windows.empty())
            return nullptr;
        const Win *modal = screen_.find(screen_.activeModal);
        if (modal && pick(100) < 85)
            return modal;
        if (!modal && pick(100) < 85)
            if (const Win *stage = screen_.ofKind("window"))
                return stage;
        return &screen_.windows[pick(screen_.windows.size())];
    }

    // A control of the window, "Fin" less often than the others so that the
    // program lives long enough to reach deep states.
    const Control *pickControl(const Win &w, bool slidersOnly = false)
    {
        std::vector<double> weights;
        for (const Control &c : w.controls) {
            const bool slider = c.cls.find("Scroll") != std::string::npos || c.cls.find("Slider") != std::string::npos;
            weights.push_back(slidersOnly && !slider ? 0 : c.text == "Fin" ? 0.15 : 1);
        }
        if (std::all_of(weights.begin(), weights.end(), [](double x) { return x == 0; }))
            return nullptr;
        std::discrete_distribution<std::size_t> d(weights.begin(), weights.end());
        return &w.controls[d(rng_)];
    }

    void clickControl(const Win &w, unsigned b, bool twice)
    {
        const Control *c = pickControl(w);
        if (!c) {
            clickAt(randomPoint(w.r), b, std::string(twice ? "double " : "") + "click on " + where(w));
            return;
        }
        const auto [x, y] = randomPoint(inset(c->r));
        const std::string what = std::string(b == 3 ? "right " : "") + (twice ? "double " : "") + "click " + at(x, y)
                                 + " on " + c->cls + " \"" + c->text + "\" in " + where(w);
        note(what);
        count(b == 3 ? "right click" : twice ? "double click" : "click");
        input_.click(x, y, b);
        if (twice) {
            Input::pause(40);
            input_.click(x, y, b);
        }
    }

    // A right click on the stage where no control lies: the stage's own menu.
    void rightClickBare(const Win &w)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const auto [x, y] = randomPoint(w.r);
            const bool onControl = std::any_of(w.controls.begin(), w.controls.end(), [&](const Control &c) {
                return x >= c.r.x && x < c.r.x + c.r.w && y >= c.r.y && y < c.r.y + c.r.h;
            });
            if (!onControl) {
                clickAt({x, y}, 3, "right click on the bare " + where(w));
                return;
            }
        }
        clickControl(w, 3, false);
    }

    // In the toolkit's save and print dialogs: Escape, Enter, a name typed in
    // the save dialog, or one of the buttons and choices that stay in the
    // scratch folder: never the folder lists and the folder field of the save
    // dialog, nor the file field of printing, where a key could lead anywhere
    // on the disk (the test may run as root).
    void toolkitDialogEvent(const Win &d)
    {
        const bool files = d.cls == "QFileDialog";
        const int roll = int(pick(100));
        if (roll < 15) {
            note("key Escape in " + where(d));
            count("key");
            input_.tap(XK_Escape);
            return;
        }
        if (roll < 25) {
            note("key Enter in " + where(d));
            count("key");
            input_.tap(XK_Return);
            return;
        }
        if (files && roll < 60) {
            typeName(d);
            return;
        }
        std::vector<const Control *> safe;
        for (const Control &c : d.controls) {
            const bool button = c.cls == "QPushButton" || c.cls == "QCheckBox" || c.cls == "QRadioButton";
            const bool choice = c.cls == "QComboBox" || c.cls == "QSpinBox" || c.cls == "QDoubleSpinBox"
                                || c.cls == "QToolButton";
            if (c.enabled && (button || (!files && choice)))
                safe.push_back(&c);
        }
        if (safe.empty()) {
            note("key Escape in " + where(d));
            input_.tap(XK_Escape);
            return;
        }
        const Control &c = *safe[pick(safe.size())];
        const auto [x, y] = randomPoint(inset(c.r));
        note("click " + at(x, y) + " on " + c.cls + " \"" + c.text + "\" in " + where(d));
        count("click");
        input_.click(x, y);
    }

    // A name typed in the save dialog's name field, over what it held: letters,
    // digits and spaces, with or without a known ending; Enter, often.
    void typeName(const Win &d)
    {
        const Control *field = nullptr;
        for (const Control &c : d.controls)
            if (c.enabled && c.cls == "QLineEdit")
                field = &c;
        if (!field)
            return;
        std::string name;
        for (int n = int(1 + pick(12)); n > 0; --n) {
            const int k = int(pick(40));
            name += k < 26 ? char('a' + k) : k < 36 ? char('0' + k - 26) : ' ';
        }
        static const char *const endings[] = {".png", ".jpg", "", ".jpeg"};
        name += endings[pick(4)];
        const bool enter = pick(10) < 6;
        note("type \"" + name + "\" in the name field of " + where(d) + (enter ? ", then Enter" : ""));
        count("name");
        const auto [x, y] = centre(field->r);
        input_.click(x, y);
        Input::pause(30);
        input_.tap(XK_a, false, true);
        for (char ch : name)
            input_.tap(ch == ' ' ? XK_space : ch == '.' ? XK_period : KeySym(ch));
        if (enter)
            input_.tap(XK_Return);
    }

    void clickAt(std::pair<int, int> p, unsigned b, const std::string &what)
    {
        note(what + " " + at(p.first, p.second));
        count(b == 3 ? "right click" : "click");
        input_.click(p.first, p.second, b);
    }

    void wheel(const Win &w)
    {
        const Control *c = pickControl(w);
        const auto [x, y] = randomPoint(c ? inset(c->r) : w.r);
        const bool up = pick(2) == 0;
        const int turns = int(1 + pick(6));
        note("wheel " + std::string(up ? "up" : "down") + " x" + std::to_string(turns) + " " + at(x, y)
             + (c ? " on " + c->cls + " \"" + c->text + "\"" : std::string()));
        count("wheel");
        input_.move(x, y);
        for (int i = 0; i < turns; ++i) {
            input_.button(up ? 4 : 5, true);
            input_.button(up ? 4 : 5, false);
            Input::pause(15);
        }
    }

    // Drags a scroll bar (its thumb or anywhere along it), or across the window.
    void drag(const Win &w)
    {
        const Control *c = pickControl(w, true);
        const Rect r = c ? inset(c->r) : w.r;
        const auto [x0, y0] = randomPoint(r);
        const int x1 = r.x + int(pick(std::max(1, r.w + 40))) - 20;
        note("drag " + at(x0, y0) + " to x=" + std::to_string(x1)
             + (c ? " on " + c->cls + " in " + where(w) : " across " + where(w)));
        count("drag");
        input_.move(x0, y0);
        input_.button(1, true);
        const int steps = int(3 + pick(10));
        for (int i = 1; i <= steps; ++i) {
            input_.move(x0 + (x1 - x0) * i / steps, y0);
            Input::pause(15);
        }
        input_.button(1, false);
    }

    static const std::vector<std::pair<KeySym, const char *>> &keys()
    {
        static const std::vector<std::pair<KeySym, const char *>> k{
            {XK_Tab, "Tab"},       {XK_Return, "Enter"},   {XK_KP_Enter, "keypad Enter"}, {XK_space, "space"},
            {XK_Escape, "Escape"}, {XK_Left, "Left"},      {XK_Right, "Right"},           {XK_Up, "Up"},
            {XK_Down, "Down"},     {XK_Prior, "Page Up"},  {XK_Next, "Page Down"},        {XK_Home, "Home"},
            {XK_End, "End"},       {XK_BackSpace, "Backspace"}};
        return k;
    }

    void typeKey()
    {
        count("key");
        if (pick(6) == 0) { // the stage's commands: save, copy, print; save and open a lesson
            const char k = "scpoS"[pick(5)];
            const bool shift = k == 'S';
            note(std::string("key Ctrl+") + (shift ? "Shift+S" : std::string(1, char(k - 32))));
            count("shortcut");
            input_.tap(KeySym(shift ? 's' : k), shift, true);
            return;
        }
        if (pick(4) == 0) { // a letter or a digit
            const char ch = pick(3) == 0 ? char('0' + pick(10)) : char('a' + pick(26));
            const bool shift = pick(4) == 0;
            note(std::string("key ") + (shift ? "Shift+" : "") + ch);
            input_.tap(KeySym(ch), shift);
            return;
        }
        const auto &[sym, name] = keys()[pick(keys().size())];
        const bool shift = sym == XK_Tab && pick(3) == 0;
        note(std::string("key ") + (shift ? "Shift+" : "") + name);
        input_.tap(sym, shift);
    }

    // Holds a key down long enough for the server to repeat it.
    void holdKey()
    {
        const auto &[sym, name] = keys()[pick(keys().size())];
        const int ms = int(600 + pick(900));
        note(std::string("hold ") + name + " " + std::to_string(ms) + " ms");
        count("held key");
        input_.key(sym, true);
        Input::pause(ms);
        input_.key(sym, false);
    }

    // To any window, the stage less often: closing it ends the program.
    void closeRequest()
    {
        std::vector<double> weights;
        for (const Win &w : screen_.windows)
            weights.push_back(w.kind == "window" ? 0.3 : 1);
        std::discrete_distribution<std::size_t> d(weights.begin(), weights.end());
        const Win &w = screen_.windows[d(rng_)];
        note("close request to " + where(w));
        count("close");
        ++closeRequests_;
        input_.closeRequest(w.id);
    }

    // ---- checkpoints: the menu can be reached from here
    void checkpoint()
    {
        ++checkpoints_;
        note("checkpoint: reach the menu");
        int refusals = 0;
        for (int attempt = 0; attempt < 60; ++attempt) {
            check();
            if (screen_.titled("Sommaire", "dialog")) {
                trail_.clear();
                note("checkpoint " + std::to_string(checkpoints_) + ": the menu is shown");
                return;
            }
            if (const Win *box = screen_.ofKind("box")) {
                ++refusals;
                if (const Control *ok = firstButton(*box)) {
                    pressButton(*ok, "its answer in " + where(*box));
                    continue;
                }
                input_.tap(XK_Return);
            } else if (const Win *popup = screen_.ofKind("popup")) {
                if (refusals > 0) {
                    // After a refusal, a list opened gets a choice: its
                    // second entry (a place for a latitude mistyped, say,
                    // where the first is "no place"), as a learner would
                    // pick one.
                    note("the second entry chosen in " + where(*popup));
                    input_.tap(XK_Home);
                    input_.tap(XK_Down);
                    input_.tap(XK_Return);
                } else {
                    note("Escape closes " + where(*popup));
                    input_.tap(XK_Escape);
                }
            } else if (const Win *modal = screen_.find(screen_.activeModal); modal && modal->toolkits()) {
                note("Escape closes " + where(*modal));
                input_.tap(XK_Escape);
            } else if (const Win *dialog = modal && modal->kind == "dialog" ? modal : screen_.ofKind("dialog")) {
                // After a refusal, a list left without a choice gets one: the
                // next entry, by the keys, as a learner would pick it.
                if (refusals > 0)
                    if (const Control *list = emptyList(*dialog)) {
                        pressButton(*list, where(*dialog));
                        Input::pause(150);
                        input_.tap(XK_Down);
                        input_.tap(XK_Return);
                        Input::pause(150);
                        continue;
                    }
                const Control *ok = named(*dialog, "Ok");
                // After a refusal, change something in the dialog before trying again.
                if (!ok || (refusals > 0 && pick(2) == 0)) {
                    if (const Control *c = pickControl(*dialog)) {
                        pressButton(*c, where(*dialog));
                        continue;
                    }
                }
                if (ok)
                    pressButton(*ok, where(*dialog));
            } else if (const Win *stage = screen_.ofKind("window")) {
                if (const Control *sommaire = named(*stage, "Sommaire"))
                    pressButton(*sommaire, "the stage");
                else
                    Input::pause(250); // the splash, before the menu opens
            }
            Input::pause(150);
        }
        fail("the menu could not be reached");
    }

    void pressButton(const Control &c, const std::string &in)
    {
        note("press " + c.cls + " \"" + c.text + "\" in " + in);
        const auto [x, y] = centre(c.r);
        input_.click(x, y);
    }

    static const Control *named(const Win &w, const std::string &text)
    {
        for (const Control &c : w.controls)
            if (c.enabled && c.text == text)
                return &c;
        return nullptr;
    }
    static const Control *emptyList(const Win &w)
    {
        for (const Control &c : w.controls)
            if (c.enabled && c.cls == "QComboBox" && c.text.empty())
                return &c;
        return nullptr;
    }
    static const Control *firstButton(const Win &w)
    {
        for (const Control &c : w.controls)
            if (c.enabled && c.cls == "QPushButton")
                return &c;
        return nullptr;
    }

    // ---- helpers
    std::uint64_t pick(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }
    std::pair<int, int> randomPoint(const Rect &r)
    {
        return {r.x + int(pick(std::max(1, r.w))), r.y + int(pick(std::max(1, r.h)))};
    }
    static Rect inset(const Rect &r)
    {
        return r.w > 6 && r.h > 6 ? Rect{r.x + 2, r.y + 2, r.w - 4, r.h - 4} : r;
    }
    static std::pair<int, int> centre(const Rect &r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    static std::string at(int x, int y) { return "at (" + std::to_string(x) + "," + std::to_string(y) + ")"; }
    static std::string where(const Win &w) { return w.kind + " \"" + w.title + "\" " + describe(w.r); }
    double minutesSoFar() const
    {
        return std::chrono::duration<double>(Clock::now() - began_).count() / 60;
    }
    void count(const std::string &kind) { ++kinds_[kind]; }
    void note(const std::string &what)
    {
        trail_.push_back("#" + std::to_string(events_) + " " + what);
        if (o_.trace)
            std::printf("%s\n", trail_.back().c_str());
        if (trail_.size() > 400)
            trail_.erase(trail_.begin());
    }

    [[noreturn]] void fail(const std::string &why)
    {
        std::printf("monkey: FAILED after event %d (%.1f minutes): %s\n", events_, minutesSoFar(), why.c_str());
        std::printf("monkey: events since the last checkpoint:\n");
        for (const std::string &line : trail_)
            std::printf("  %s\n", line.c_str());
        std::printf("monkey: the end of the program's output (%s):\n", o_.log.c_str());
        std::ifstream log(o_.log);
        std::vector<std::string> tail;
        for (std::string line; std::getline(log, line);) {
            tail.push_back(line);
            if (tail.size() > 40)
                tail.erase(tail.begin());
        }
        for (const std::string &line : tail)
            std::printf("  | %s\n", line.c_str());
        std::fflush(stdout);
        program_.kill();
        std::exit(1);
    }

    Options o_;
    std::mt19937_64 rng_;
    Program program_;
    Input input_;
    View screen_;
    std::vector<std::string> trail_;
    std::map<std::string, int> kinds_;
    Clock::time_point began_ = Clock::now();
    std::streamoff logRead_ = 0;
    int events_ = 0, checkpoints_ = 0, ends_ = 0, closeRequests_ = 0;
    bool justCheckpointed_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--trace") {
            o.trace = true;
            --i;
            continue;
        }
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (name == "--exe")
            o.exe = value;
        else if (name == "--preload")
            o.preload = value;
        else if (name == "--log")
            o.log = value;
        else if (name == "--seed")
            o.seed = std::stoull(value);
        else if (name == "--minutes")
            o.minutes = std::stod(value);
        else {
            std::fprintf(stderr, "monkey: unknown option %s\n", name.c_str());
            return 2;
        }
    }
    if (o.exe.empty() || o.log.empty()) {
        std::fprintf(stderr, "usage: orbelune_monkey --exe ORBELUNE --log FILE [--preload LIBS] [--seed S] "
                             "[--minutes M] [--trace]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    return Monkey(o).run();
}
