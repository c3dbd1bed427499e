; Orbelune's Windows installer (scripts/windows makes it with makensis):
;   makensis -DVERSION=0.1 -DFOLDER=<the program's folder> -DICON=<its .ico> -DFILES=<uninstall list>
;            -DOUTFILE=<installer.exe> orbelune.nsi
; FILES lists, as Delete and RMDir lines, what the uninstaller removes.
; In French, in English where Windows speaks English. For the user alone (no
; administrator's rights needed) or for every user of the computer: the
; program's folder, its Start menu entry, the .orbelune lessons' file type and
; icon (opened by a double click), and its uninstaller, all in the place that
; goes with that choice (the user's or the machine's). On the command line:
;   /S silent   /CurrentUser or /AllUsers   /D=FOLDER (last) the folder
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Orbelune"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelune"
!define LESSON_TYPE "Orbelune.Lecon"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\orbelune.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--fenetre"

!insertmacro MUI_PAGE_LICENSE "${FOLDER}/LICENSE"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; French first: the language of any Windows that speaks neither
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"

LangString LessonType ${LANG_FRENCH} "Leçon Orbelune"
LangString LessonType ${LANG_ENGLISH} "Orbelune lesson"
LangString Comment ${LANG_FRENCH} "Le système solaire vu d'au-dessus, pour la classe"
LangString Comment ${LANG_ENGLISH} "The solar system seen from above, for the classroom"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation d'Orbelune"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "GNU GPL 3+"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Orbelune"
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orbelune.exe" "" "$INSTDIR\orbelune.exe" 0 \
    SW_SHOWNORMAL "" "$(Comment)"

  ; the lessons' type, in the user's classes or the machine's (SHCTX follows
  ; the choice made above)
  WriteRegStr SHCTX "Software\Classes\.orbelune" "" "${LESSON_TYPE}"
  WriteRegStr SHCTX "Software\Classes\.orbelune" "Content Type" "application/x-orbelune-lecon"
  WriteRegStr SHCTX "Software\Classes\${LESSON_TYPE}" "" "$(LessonType)"
  WriteRegStr SHCTX "Software\Classes\${LESSON_TYPE}\DefaultIcon" "" '"$INSTDIR\orbelune.exe",1'
  WriteRegStr SHCTX "Software\Classes\${LESSON_TYPE}\shell\open\command" "" '"$INSTDIR\orbelune.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\Applications\orbelune.exe\SupportedTypes" ".orbelune" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\orbelune.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1

  ; Explorer shows the new type and icon at once
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "Software\Classes\.orbelune"
  DeleteRegKey SHCTX "Software\Classes\${LESSON_TYPE}"
  DeleteRegKey SHCTX "Software\Classes\Applications\orbelune.exe"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ; the program's own files only: a folder chosen by hand may hold others
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
