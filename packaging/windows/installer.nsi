; The Windows installer. By default it installs for the player alone, as a player expects of a
; small game: into %LOCALAPPDATA%\Programs\Platterdash, with the apps entry under HKCU and the
; shortcut in the player's own Start menu, as the player, with no administrator and no UAC
; prompt. On request (/ALLUSERS, or the choice on its second page) it installs for every user of
; the machine: into Program Files, or into another folder that it gives Program Files' access
; rights, with the entry under HKLM and the shortcut in every user's Start menu; for that it
; starts itself again with administrator rights, and checks that it got them.
;
; Rules it keeps, because an installer with administrator rights can hand them to anyone who can
; write where it looks:
;  - It never runs code from the install folder: a version installed before is removed by this
;    installer, file by file from the list it recorded, not by that version's uninstaller.
;  - A folder for every user outside Program Files must be new or empty, and gets the rights of
;    Program Files (administrators and the system change it, users read and run it) before
;    anything is written into it.
;  - It installs into no folder that holds files of the same names as the game's and is no
;    installation of the game: it would overwrite them, and its uninstaller would delete them.
;    Other files are left alone, and so are the player's settings.
;  - It changes nothing while the game runs (the game holds a named mutex): it asks the player to
;    close it, and in silent mode, or when the player cancels, exits with code 3.
;  - Every step's failure is checked; a failed install or update exits non-zero and never writes
;    the new version into the apps entry.
;
; Exit codes (installer and uninstaller; an uninstaller's own only when run in place, with
; _?=<folder>, since otherwise it runs from a copy in %TEMP%): 0 done, 1 cancelled by the
; player, 2 a step failed, 3 the game runs, 4 administrator rights were needed and not given,
; 5 the folder holds another program's files.
;
; tools/windows/make-installer.sh builds it (makensis -INPUTCHARSET UTF8) and defines:
;   BUILD        a script the build configured (packaging/windows/CMakeLists.txt), defining
;                PUBLISHER (as the executable's version information names it) and ICON (the
;                game's .ico, for the installer and the uninstaller)
;   VERSION      the version installed (1.0.0)
;   FILES        a generated script of three macros over every file of the game's folder:
;                InstallFiles (SetOutPath and File, each checked), RecordFiles (the list this
;                installer writes into the registry) and FindOwnFiles (the first of them that a
;                folder already holds)
;   OUTFILE      the installer to write

!macro Require name
    !ifndef ${name}
        !error "${name} is not defined: tools/windows/make-installer.sh builds the installer"
    !endif
!macroend
!insertmacro Require BUILD
!insertmacro Require VERSION
!insertmacro Require FILES
!insertmacro Require OUTFILE
!include "${BUILD}"

; A 64-bit installer for the 64-bit game: Windows refuses to start it on a 32-bit system, before
; anything is written, and it runs where only 64-bit programs run (Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
; It starts with the rights of whoever starts it; the install for every user asks for more.
RequestExecutionLevel user

Name "Platterdash"
OutFile "${OUTFILE}"
; Chosen in .onInit by the kind of install, unless /D= named a folder.
InstallDir ""
BrandingText "Platterdash ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Platterdash"
; The files the installation holds, relative to its folder, one value each ("1", "2", ...).
!define FILES_KEY "Software\Platterdash\Installed files"
!define UNINSTALLER "Uninstall.exe"
; The game's mark (platform/RunningMark.h).
!define MARK "Platterdash.Running"
; Program Files' rights: the system and administrators change the folder and all below it,
; users read and run it, a creator owns what it creates; nothing inherited from the parent.
!define PROTECTED_SDDL "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)(A;OICIIO;GA;;;CO)"

!define EXIT_FAILED 2
!define EXIT_GAME_RUNS 3
!define EXIT_NOT_ADMINISTRATOR 4
!define EXIT_FOREIGN_FOLDER 5

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include "${FILES}"

Var AllUsers      ; 1: for every user of the machine
Var ModeGiven     ; 1: the command line chose the kind of install; the page is skipped
Var DirGiven      ; 1: /D= named the folder
Var Elevated      ; 1: this is the copy started with /ELEVATED, to have administrator rights
Var Previous      ; the folder of this kind's installation found, or ""
Var ForMe         ; the page's two choices
Var ForEveryone

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "run the game now" on the last page: an installer for every user runs elevated, and so
; would the game.
!insertmacro MUI_PAGE_WELCOME
Page custom ModePageShow ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The game's languages that NSIS has, English first: the fallback for any other display
; language. The installer and the uninstaller each follow the display language of Windows. The
; pages NSIS provides are translated, and so are this script's page and the boxes a player
; meets (installer-strings.nsh); the messages of failed steps are in English.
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
!include "${__FILEDIR__}/installer-strings.nsh"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Platterdash"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Platterdash Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

; --- Shared by the installer and the uninstaller (un. is the uninstaller's prefix) ---

; Says `text` in a box unless silent, and ends with exit code `code`.
!macro Stop code text
    ${IfNot} ${Silent}
        MessageBox MB_OK|MB_ICONSTOP "${text}"
    ${EndIf}
    SetErrorLevel ${code}
    Quit
!macroend
!define Stop "!insertmacro Stop"

; Ends a step that failed once changes have begun: the exit code says so, and the apps entry
; keeps what it held.
!macro Failed what
    DetailPrint "Failed: ${what}"
    ${IfNot} ${Silent}
        MessageBox MB_OK|MB_ICONSTOP "Platterdash could not be changed: ${what}$\r$\n$\r$\nNothing was reported as installed."
    ${EndIf}
    SetErrorLevel ${EXIT_FAILED}
    Abort
!macroend
!define Failed "!insertmacro Failed"

!macro SharedFunctions un
; Whether the game runs, in this session or, for every user, in any: $0 is 1 or 0 ($1 and $2
; change). A mark that exists but may not be opened (ERROR_ACCESS_DENIED: another user's game,
; whose mark only that user may open) counts as running too.
Function ${un}GameRuns
    StrCpy $0 0
    ; SYNCHRONIZE: the least access that opens a mutex.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\${MARK}") p .r1 ?e'
    Pop $2
    ${If} $1 P<> 0
        System::Call 'kernel32::CloseHandle(p r1)'
        StrCpy $0 1
    ${ElseIf} $2 == 5
        StrCpy $0 1
    ${EndIf}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${MARK}") p .r1 ?e'
    Pop $2
    ${If} $1 P<> 0
        System::Call 'kernel32::CloseHandle(p r1)'
        StrCpy $0 1
    ${ElseIf} $2 == 5
        StrCpy $0 1
    ${EndIf}
FunctionEnd

; Returns once the game does not run; asks the player to close it, and ends with exit code 3 in
; silent mode or when the player cancels.
Function ${un}WaitUntilGameClosed
    ${Do}
        Call ${un}GameRuns
        ${IfThen} $0 == 0 ${|} Return ${|}
        ${If} ${Silent}
            SetErrorLevel ${EXIT_GAME_RUNS}
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" IDRETRY +3
        SetErrorLevel ${EXIT_GAME_RUNS}
        Quit
    ${Loop}
FunctionEnd

; Fails unless every file in the recorded list of the installation in $2 can be opened for
; writing: a file in use by another program is found before anything changes.
Function ${un}CheckRecordedFilesFree
    StrCpy $3 0
    ${Do}
        EnumRegValue $4 SHCTX "${FILES_KEY}" $3
        ${IfThen} $4 == "" ${|} ${ExitDo} ${|}
        ReadRegStr $5 SHCTX "${FILES_KEY}" $4
        ${If} ${FileExists} "$2\$5"
            ClearErrors
            FileOpen $6 "$2\$5" a
            ${If} ${Errors}
                ${Stop} ${EXIT_GAME_RUNS} "$2\$5 is in use by another program. Close it and try again."
            ${EndIf}
            FileClose $6
        ${EndIf}
        IntOp $3 $3 + 1
    ${Loop}
FunctionEnd

; Deletes every file of the recorded list from the installation in $2, then the folders they
; leave empty, and the list. A file that stays is a failure.
Function ${un}RemoveRecordedFiles
    StrCpy $3 0
    ${Do}
        EnumRegValue $4 SHCTX "${FILES_KEY}" $3
        ${IfThen} $4 == "" ${|} ${ExitDo} ${|}
        ReadRegStr $5 SHCTX "${FILES_KEY}" $4
        ${If} $5 != ""
            Delete "$2\$5"
            ${IfThen} ${FileExists} "$2\$5" ${|} ${Failed} "$2\$5 could not be deleted." ${|}
            ; Its folder and the folder above it, where nothing else is left in them.
            ${GetParent} "$2\$5" $6
            ${If} $6 != $2
                RMDir $6
                ${GetParent} $6 $6
                ${IfThen} $6 != $2 ${|} RMDir $6 ${|}
            ${EndIf}
        ${EndIf}
        IntOp $3 $3 + 1
    ${Loop}
    ; An installation made before the list existed has none.
    ${If} $3 > 0
        ClearErrors
        DeleteRegKey SHCTX "${FILES_KEY}"
        ${IfThen} ${Errors} ${|} ${Failed} "the list of installed files could not be removed." ${|}
        DeleteRegKey /ifempty SHCTX "Software\Platterdash"
    ${EndIf}
FunctionEnd

; Uses the kind of install in $AllUsers: the shell folders and registry root that go with it.
Function ${un}UseMode
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; For every user: returns if this process has administrator rights. Otherwise starts this
; program ($1) again with them, through the UAC prompt, with /ELEVATED and the arguments in $2,
; and ends with that copy's exit code; when the player declines, ends with 4, or returns 4 in
; $0 if $3 is 1 (the page, which lets the player choose again). The copy started so that still
; lacks them (UAC off, and a standard user) ends with 4 and says why.
Function ${un}RequireAdministrator
    StrCpy $0 0
    UserInfo::GetAccountType
    Pop $4
    ${IfThen} $4 == "Admin" ${|} Return ${|}
    ${If} $Elevated == 1
        ${Stop} ${EXIT_NOT_ADMINISTRATOR} "Installing for every user needs administrator rights, and Windows did not grant them. Sign in as an administrator, or install for yourself only."
    ${EndIf}
    ; ShellExecuteEx with SEE_MASK_NOCLOSEPROCESS, so that the copy can be waited for: the
    ; structure is 14 pointers wide on 64-bit Windows, its process handle the last.
    System::Call '*(&i112) p .r5'
    System::Call '*$5(i 112, i 0x40, p $HWNDPARENT, w "runas", w r1, w r2, w "$EXEDIR", i 1) p .r5'
    System::Call 'shell32::ShellExecuteExW(p r5) i .r6'
    ${If} $6 == 0
        System::Free $5
        ${If} $3 == 1
            StrCpy $0 ${EXIT_NOT_ADMINISTRATOR}
            Return
        ${EndIf}
        ${Stop} ${EXIT_NOT_ADMINISTRATOR} "Installing for every user needs administrator rights."
    ${EndIf}
    HideWindow
    System::Call '*$5(i, i, p, p, p, p, p, p, p, p, p, p, p, p, p .r6)'
    System::Free $5
    System::Call 'kernel32::WaitForSingleObject(p r6, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r6, *i .r7)'
    System::Call 'kernel32::CloseHandle(p r6)'
    SetErrorLevel $7
    Quit
FunctionEnd
!macroend
!insertmacro SharedFunctions ""
!insertmacro SharedFunctions "un."

; --- The installer ---

Function .onInit
    ; The registry's 64-bit view, where the 64-bit game's entry belongs: a 64-bit installer's
    ; default, named all the same.
    SetRegView 64
    StrCpy $AllUsers 0
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/ALLUSERS" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
        StrCpy $ModeGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
        StrCpy $ModeGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/ELEVATED" $R1
    ${IfNot} ${Errors}
        StrCpy $Elevated 1
    ${EndIf}
    ${If} $INSTDIR != ""
        StrCpy $DirGiven 1
    ${EndIf}
    ; Silent, the default kind is chosen: the page does not show.
    ${IfThen} ${Silent} ${|} StrCpy $ModeGiven 1 ${|}
    ${If} $AllUsers == 1
        StrCpy $3 0
        Call ElevateForEveryone
    ${EndIf}
    Call ChooseFolder
FunctionEnd

; The installer again, with administrator rights, for every user: the same options, /D= last.
Function ElevateForEveryone
    StrCpy $1 "$EXEPATH"
    StrCpy $2 "/ALLUSERS /ELEVATED"
    ${IfThen} ${Silent} ${|} StrCpy $2 "$2 /S" ${|}
    ${IfThen} $DirGiven == 1 ${|} StrCpy $2 "$2 /D=$INSTDIR" ${|}
    Call RequireAdministrator
FunctionEnd

; The kind's folder: where that kind's installation already is (an update goes there), else its
; default; /D= wins over both.
Function ChooseFolder
    Call UseMode
    ReadRegStr $Previous SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $DirGiven != 1
        ${If} $Previous != ""
            StrCpy $INSTDIR $Previous
        ${ElseIf} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\Platterdash"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Platterdash"
        ${EndIf}
    ${EndIf}
FunctionEnd

Function ModePageShow
    ${IfThen} $ModeGiven == 1 ${|} Abort ${|}
    !insertmacro MUI_HEADER_TEXT "$(UsersTitle)" "$(UsersSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${IfThen} $0 == error ${|} Abort ${|}
    ${NSD_CreateLabel} 0 0 100% 24u "$(UsersText)"
    Pop $0
    ${NSD_CreateRadioButton} 0 32u 100% 12u "$(UsersMe)"
    Pop $ForMe
    ${NSD_CreateRadioButton} 0 50u 100% 12u "$(UsersEveryone)"
    Pop $ForEveryone
    ${If} $AllUsers == 1
        ${NSD_Check} $ForEveryone
    ${Else}
        ${NSD_Check} $ForMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ModePageLeave
    ${NSD_GetState} $ForEveryone $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $AllUsers 1
        StrCpy $3 1
        Call ElevateForEveryone
        ${If} $0 != 0
            ; Declined: the player chooses again.
            StrCpy $AllUsers 0
            MessageBox MB_OK|MB_ICONEXCLAMATION "$(EveryoneDeclined)"
            Abort
        ${EndIf}
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
    Call ChooseFolder
FunctionEnd

; Whether $INSTDIR lies inside Program Files: $0 is 1 or 0.
Function InProgramFiles
    StrCpy $0 0
    StrLen $1 "$PROGRAMFILES64\"
    StrCpy $2 $INSTDIR $1
    ${IfThen} $2 == "$PROGRAMFILES64\" ${|} StrCpy $0 1 ${|}
FunctionEnd

; Refuses a folder that is no installation of the game and holds files of the game's names,
; and, for every user, a folder outside Program Files that holds anything.
Function CheckFolder
    ${IfThen} $INSTDIR == $Previous ${|} Return ${|}
    ${IfNot} ${FileExists} "$INSTDIR\*.*"
        Return
    ${EndIf}
    StrCpy $0 ""
    !insertmacro FindOwnFiles $0
    ${If} $0 != ""
        ${Stop} ${EXIT_FOREIGN_FOLDER} "$(ForeignFolder)"
    ${EndIf}
    ${If} $AllUsers == 1
        Call InProgramFiles
        ${If} $0 == 0
            ${DirState} $INSTDIR $1
            ${If} $1 == 1
                ${Stop} ${EXIT_FOREIGN_FOLDER} "$INSTDIR is not empty. For every user, choose a folder inside $PROGRAMFILES64 or an empty one, which will be closed to changes by users."
            ${EndIf}
        ${EndIf}
    ${EndIf}
FunctionEnd

; Gives $INSTDIR Program Files' rights before anything is written into it. It is new or empty,
; or this installation's own folder, whose listed files are all written anew below and so take
; the rights from it; nothing else needs them handed down.
Function ProtectFolder
    CreateDirectory $INSTDIR
    ${IfNot} ${FileExists} "$INSTDIR\*.*"
        ${Failed} "$INSTDIR could not be created."
    ${EndIf}
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${PROTECTED_SDDL}", i 1, *p .r1, p 0) i .r0'
    ${IfThen} $0 == 0 ${|} ${Failed} "the access rights could not be prepared." ${|}
    ; DACL_SECURITY_INFORMATION; the descriptor's own flags make the list protected.
    System::Call 'advapi32::SetFileSecurityW(w "$INSTDIR", i 4, p r1) i .r0 ?e'
    Pop $2
    System::Call 'kernel32::LocalFree(p r1)'
    ${IfThen} $0 == 0 ${|} ${Failed} "$INSTDIR could not be closed to changes by users (error $2)." ${|}
FunctionEnd

Section
    ; Nothing changes until each of these holds.
    Call WaitUntilGameClosed
    ; The folder as Windows resolves it ("..", "." and doubled separators gone), so that its
    ; place is what the checks below see.
    System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .r0, p 0) i .r1'
    ${IfThen} $1 == 0 ${|} ${Stop} ${EXIT_FAILED} "$INSTDIR is no folder name." ${|}
    StrCpy $INSTDIR $0
    Call CheckFolder
    ${If} $Previous != ""
        StrCpy $2 $Previous
        Call CheckRecordedFilesFree
    ${EndIf}

    ${If} $AllUsers == 1
        Call InProgramFiles
        ${IfThen} $0 == 0 ${|} Call ProtectFolder ${|}
    ${EndIf}
    ; The version installed before goes first, so that no file it had and this one has not
    ; stays behind unlisted. Like any uninstall, it keeps the settings.
    ${If} $Previous != ""
        StrCpy $2 $Previous
        Call RemoveRecordedFiles
        Delete "$Previous\${UNINSTALLER}"
        ${If} $Previous != $INSTDIR
            RMDir $Previous
        ${EndIf}
    ${EndIf}

    !insertmacro InstallFiles
    ClearErrors
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ${IfThen} ${Errors} ${|} ${Failed} "$INSTDIR\${UNINSTALLER} could not be written." ${|}

    ; The shortcut starts the game in its own folder.
    SetOutPath "$INSTDIR"
    ClearErrors
    CreateShortcut "$SMPROGRAMS\Platterdash.lnk" "$INSTDIR\Platterdash.exe"
    ${IfThen} ${Errors} ${|} ${Failed} "the Start menu shortcut could not be created." ${|}

    ClearErrors
    !insertmacro RecordFiles
    ${If} $AllUsers == 1
        StrCpy $0 " /ALLUSERS"
    ${Else}
        StrCpy $0 ""
    ${EndIf}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Platterdash"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Platterdash.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"$0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}"$0 /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KB, as the apps list reads it: everything in the folder, the uninstaller included.
    ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
    ; Last: the entry names the new version only once everything else is done.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    ${IfThen} ${Errors} ${|} ${Failed} "the apps entry could not be written." ${|}
SectionEnd

; --- The uninstaller ---

Function un.onInit
    SetRegView 64
    StrCpy $AllUsers 0
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/ALLUSERS" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/ELEVATED" $R1
    ${IfNot} ${Errors}
        StrCpy $Elevated 1
    ${EndIf}
    ${If} $AllUsers == 1
        ; The uninstaller in the installation's folder, which only administrators can change,
        ; never the copy in %TEMP% that this one runs as.
        StrCpy $1 "$INSTDIR\${UNINSTALLER}"
        StrCpy $2 "/ALLUSERS /ELEVATED"
        ${IfThen} ${Silent} ${|} StrCpy $2 "$2 /S" ${|}
        StrCpy $3 0
        Call un.RequireAdministrator
    ${EndIf}
    Call un.UseMode
FunctionEnd

Section Uninstall
    Call un.WaitUntilGameClosed
    StrCpy $2 $INSTDIR
    Call un.CheckRecordedFilesFree

    ClearErrors
    Delete "$SMPROGRAMS\Platterdash.lnk"
    ${IfThen} ${Errors} ${|} ${Failed} "the Start menu shortcut could not be deleted." ${|}
    ; Only what the installer put here, by name: a Settings.ini beside the executable, other
    ; programs' files, and the folder holding them, stay.
    Call un.RemoveRecordedFiles
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    ClearErrors
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${IfThen} ${Errors} ${|} ${Failed} "the apps entry could not be removed." ${|}
SectionEnd
