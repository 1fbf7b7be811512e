; The Windows installer: the game's folder into Program Files for every user of the machine, a
; Start-menu shortcut, an entry among the installed apps, and an uninstaller that removes what
; was installed, file by file, and never the player's settings (%LOCALAPPDATA%\Platterdash\, or a
; Settings.ini an administrator put beside the executable). /S installs or uninstalls silently.
;
; tools/windows/package.sh builds it (makensis -INPUTCHARSET UTF8) and defines:
;   BUILD        a script the build configured (packaging/windows/CMakeLists.txt), defining
;                VERSION (1.0.0), PUBLISHER (as the executable's version information names it)
;                and ICON (the game's .ico, for the installer and the uninstaller)
;   FILES        a generated script: SetOutPath and File for every file of the game's folder
;   REMOVE       a generated script: Delete for each of those files, then RMDir for each folder,
;                deepest first
;   OUTFILE      the installer to write

!macro Require name
    !ifndef ${name}
        !error "${name} is not defined: tools/windows/package.sh builds the installer"
    !endif
!macroend
!insertmacro Require BUILD
!insertmacro Require FILES
!insertmacro Require REMOVE
!insertmacro Require OUTFILE
!include "${BUILD}"

; A 64-bit installer for the 64-bit game: Windows refuses to start it on a 32-bit system, before
; anything is written, and it runs where only 64-bit programs run (Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

Name "Platterdash"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Platterdash"
BrandingText "Platterdash ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Platterdash"
!define UNINSTALLER "Uninstall.exe"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "run the game now" on the last page: the installer runs elevated, and so would the game,
; which could then write its settings into Program Files for every player.
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The game's languages that NSIS has, English first: the fallback for any other display
; language. The installer and the uninstaller each follow the display language of Windows.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Arabic"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Platterdash"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Platterdash Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

Function .onInit
    ; The registry's 64-bit view, where the 64-bit game's entry belongs: a 64-bit installer's
    ; default, named all the same.
    SetRegView 64
    ; An update goes where the game already is, unless /D= named a folder.
    ${If} $INSTDIR == "$PROGRAMFILES64\Platterdash"
        ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $0 != ""
            StrCpy $INSTDIR $0
        ${EndIf}
    ${EndIf}
FunctionEnd

Section
    ; A version installed before is removed by its own uninstaller first (silently, in place,
    ; waiting for it), so that no file it had and this one has not stays behind unlisted. Like
    ; any uninstall, it keeps the settings.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
        ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
        ; Run in place, an uninstaller cannot delete itself.
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
    ${EndIf}

    !include "${FILES}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The shortcut starts the game in its own folder.
    SetOutPath "$INSTDIR"
    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\Platterdash.lnk" "$INSTDIR\Platterdash.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Platterdash"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Platterdash.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KB, as the apps list reads it: everything in the folder, the uninstaller included.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section Uninstall
    SetShellVarContext all
    Delete "$SMPROGRAMS\Platterdash.lnk"

    ; Only what the installer put here, by name: a Settings.ini beside the executable, and the
    ; folder with it, stay.
    !include "${REMOVE}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
