; The Windows installer: per user, no administrator, into
; %LOCALAPPDATA%\Programs by default. scripts/build-windows.sh builds it with
;   makensis -DPROJECT_NSH=<build>/packaging/windows/project.nsh
;            -DFILES_NSH=<the portable build's file list> -DOUTFILE=<setup.exe>
;            -DWELCOME_BMP=<the welcome and finish pages' picture, 164x314>
;            -DWELCOME_BMP_125=, _150=, _175=, _200=<the same at those scales>
;            -DCHECKS_BMP_125=, _150=, _175=, _200=<the components page's
;             check boxes at those scales; at 100 % NSIS's own>
; Run over an earlier install it upgrades it in place; /S installs and
; uninstalls silently, and /DESKTOP adds the desktop shortcut to a silent
; install. The pages speak the system's language where Setup has it
; (languages.nsh), else English.

Unicode true
; The 64-bit stub: the program is 64-bit, and Wine without its 32-bit part
; cannot start a 32-bit installer.
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma

!include "${PROJECT_NSH}"
!include "${FILES_NSH}"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "FileFunc.nsh"
!include "Integration.nsh"
!include "WordFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TarnvaleCivilizationEditor"
!define CLASSES "Software\Classes"
!define FILE_PROGID "TarnvaleCivilizationEditor.civ"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "${CIV_NAME}.lnk"

Name "${CIV_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${CIV_NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${CIV_NAME} ${CIV_VERSION}"

!define MUI_ICON "${CIV_ICON}"
!define MUI_UNICON "${CIV_ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BMP}"
; Shown as painted, never stretched: WelcomePicture puts the one painted for
; the screen's scale in its place.
!define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCrop

; A per-user install updates no system files, so the stock advice to close
; every other program does not apply.
!define MUI_WELCOMEPAGE_TEXT "$(CIV_WELCOME)"
!define MUI_PAGE_CUSTOMFUNCTION_PRE WelcomePicture
!insertmacro MUI_PAGE_WELCOME
; The program's English says "licence".
!define MUI_PAGE_HEADER_TEXT "$(CIV_LICENCE_TITLE)"
!define MUI_PAGE_HEADER_SUBTEXT "$(CIV_LICENCE_SUBTITLE)"
!insertmacro MUI_PAGE_LICENSE "${CIV_LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ComponentsChecks
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE FolderLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${CIV_EXE}"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(CIV_UNINSTALL_TOP)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a system whose language is none of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "SimpChinese"
; makensis works in this folder.
!include "languages.nsh"

VIProductVersion "${CIV_VERSION}"
VIFileVersion "${CIV_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${CIV_NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${CIV_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${CIV_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${CIV_NAME} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${CIV_PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 ${CIV_PUBLISHER}"

Section "!${CIV_NAME}" SecProgram
  SectionIn RO
  Call RemovePrevious

  SetOutPath "$INSTDIR"
  !insertmacro CIV_INSTALL_FILES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; A shortcut starts in the folder set last: the player's Documents, where
  ; Save puts a file when the game is not found, and not the program's own.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\${CIV_EXE}"
  SetOutPath "$INSTDIR"

  ; .civ files open in the editor, and it is offered under "Open with".
  WriteRegStr HKCU "${CLASSES}\.civ" "" "${FILE_PROGID}"
  WriteRegNone HKCU "${CLASSES}\.civ\OpenWithProgids" "${FILE_PROGID}"
  WriteRegStr HKCU "${CLASSES}\${FILE_PROGID}" "" "Tarnvale Civilization"
  WriteRegStr HKCU "${CLASSES}\${FILE_PROGID}\DefaultIcon" "" '"$INSTDIR\${CIV_EXE}",0'
  WriteRegStr HKCU "${CLASSES}\${FILE_PROGID}\shell\open\command" "" '"$INSTDIR\${CIV_EXE}" "%1"'
  WriteRegStr HKCU "${CLASSES}\Applications\${CIV_EXE}" "FriendlyAppName" "${CIV_NAME}"
  WriteRegStr HKCU "${CLASSES}\Applications\${CIV_EXE}\DefaultIcon" "" '"$INSTDIR\${CIV_EXE}",0'
  WriteRegStr HKCU "${CLASSES}\Applications\${CIV_EXE}\SupportedTypes" ".civ" ""
  WriteRegStr HKCU "${CLASSES}\Applications\${CIV_EXE}\shell\open\command" "" '"$INSTDIR\${CIV_EXE}" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${CIV_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${CIV_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${CIV_EXE}",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${CIV_PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${CIV_URL}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ${NotifyShell_AssocChanged}
SectionEnd

Section /o "$(CIV_DESKTOP_SECTION)" SecDesktop
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\${CIV_EXE}"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(CIV_PROGRAM_DESCRIPTION)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "$(CIV_DESKTOP_DESCRIPTION)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; $R9: the screen's scale, the nearest of 100, 125, 150, 175 and 200 (%).
Function ScreenScale
  System::Call 'user32::GetDC(p0)p.r1'
  System::Call 'gdi32::GetDeviceCaps(pr1,i90)i.r0' ; LOGPIXELSY
  System::Call 'user32::ReleaseDC(p0,pr1)'
  ${If} $0 >= 180
    StrCpy $R9 200
  ${ElseIf} $0 >= 156
    StrCpy $R9 175
  ${ElseIf} $0 >= 132
    StrCpy $R9 150
  ${ElseIf} $0 >= 108
    StrCpy $R9 125
  ${Else}
    StrCpy $R9 100
  ${EndIf}
FunctionEnd

; The welcome and finish pages' picture as painted for the screen's scale,
; where the page looks for it: shown as it is, it stays sharp.
Function WelcomePicture
  Call ScreenScale
  InitPluginsDir
  ${Select} $R9
  ${Case} 200
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WELCOME_BMP_200}"
  ${Case} 175
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WELCOME_BMP_175}"
  ${Case} 150
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WELCOME_BMP_150}"
  ${Case} 125
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WELCOME_BMP_125}"
  ${EndSelect}
FunctionEnd

; NSIS draws the components' check boxes from 16-pixel images at every
; scale; above 100 % the tree gets the same six images painted at its size.
Function ComponentsChecks
  Call ScreenScale
  ${If} $R9 == 100
    Return
  ${EndIf}
  InitPluginsDir
  ${Select} $R9
  ${Case} 200
    File "/oname=$PLUGINSDIR\checks.bmp" "${CHECKS_BMP_200}"
  ${Case} 175
    File "/oname=$PLUGINSDIR\checks.bmp" "${CHECKS_BMP_175}"
  ${Case} 150
    File "/oname=$PLUGINSDIR\checks.bmp" "${CHECKS_BMP_150}"
  ${Case} 125
    File "/oname=$PLUGINSDIR\checks.bmp" "${CHECKS_BMP_125}"
  ${EndSelect}
  IntOp $2 $R9 * 16
  IntOp $2 $2 / 100
  FindWindow $1 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $1 1032 ; the tree
  ; LR_LOADFROMFILE | LR_CREATEDIBSECTION, magenta as the mask.
  System::Call 'comctl32::ImageList_LoadImageW(p0, w "$PLUGINSDIR\checks.bmp", i r2, i 0, i 0xFF00FF, i 0, i 0x2010)p.r3'
  SendMessage $1 0x1109 2 $3 ; TVM_SETIMAGELIST, TVSIL_STATE
  ; Rows at least as tall as the boxes.
  SendMessage $1 0x111C 0 0 $4 ; TVM_GETITEMHEIGHT
  IntOp $5 $2 + 2
  ${If} $4 < $5
    SendMessage $1 0x111B $5 0 ; TVM_SETITEMHEIGHT
  ${EndIf}
FunctionEnd

; A file of the program's names already in the chosen folder that this
; program did not put there is the player's: it is never replaced, so the
; folder is refused. The earlier install's own folder holds the program's
; files, which the upgrade replaces. Sets $R0 to the first such file, or "".
Function FindPlayersFile
  StrCpy $R0 ""
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    ; The same folder, however it is written.
    GetFullPathName $1 "$0"
    GetFullPathName $2 "$INSTDIR"
    ${If} $1 == $2
    ${AndIf} $1 != ""
      Return
    ${EndIf}
  ${EndIf}
  !insertmacro CIV_FIND_INSTALLED_NAME
  IfFileExists "$INSTDIR\${UNINSTALLER}" 0 +2
    StrCpy $R0 "${UNINSTALLER}"
FunctionEnd

Function FolderLeave
  Call FindPlayersFile
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(CIV_FOLDER_TAKEN)"
    Abort
  ${EndIf}
FunctionEnd

; A running editor holds its files: neither an upgrade nor an uninstall
; could replace or remove them. Windows (and Wine) refuse to open a running
; program's file for writing, whatever its windows are called or whether it
; shows any. The player is asked to close it; a silent run gives up at once
; (exit status 2), having changed nothing.
!macro EditorClosedOrAbort UN
Function ${UN}EditorClosedOrAbort
  ${DoWhile} ${FileExists} "$INSTDIR\${CIV_EXE}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${CIV_EXE}" a
    ${IfNot} ${Errors}
      FileClose $0
      ${ExitDo}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CIV_RUNNING)" /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
FunctionEnd
!macroend
!insertmacro EditorClosedOrAbort ""
!insertmacro EditorClosedOrAbort "un."

Function .onInit
  Call EditorClosedOrAbort
  ; A silent install has no folder page to refuse the folder on: it ends
  ; before anything is changed (exit status 3).
  ${If} ${Silent}
    Call FindPlayersFile
    ${If} $R0 != ""
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(CIV_FOLDER_TAKEN)" /SD IDOK
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${EndIf}
  ; An upgrade keeps the desktop shortcut that the earlier install made;
  ; /DESKTOP asks for one in a silent install.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
  ${OrIf} ${FileExists} "$DESKTOP\${SHORTCUT}"
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

; An earlier install is removed first, wherever it went, so that files the
; new version no longer has do not stay behind. Its uninstaller runs in
; place (_?=), so it can be waited for, and is deleted afterwards.
Function RemovePrevious
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    DetailPrint "$(CIV_REMOVING_EARLIER)"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

; The automation class's entries under ROOT\PREFIX, where the server they
; name is gone (the editor's files are deleted by then): a copy of the editor
; that still exists elsewhere and registered itself keeps them.
!macro RemoveAutomationClass ROOT PREFIX
  ReadRegStr $0 ${ROOT} "${PREFIX}CLSID\${CIV_AUTOMATION_CLSID}\LocalServer32" ""
  ${WordFind} $0 '"' "+1" $1
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} $1
    DeleteRegKey ${ROOT} "${PREFIX}CLSID\${CIV_AUTOMATION_CLSID}"
    ReadRegStr $2 ${ROOT} "${PREFIX}${CIV_AUTOMATION_PROGID}\CLSID" ""
    ${If} $2 == "${CIV_AUTOMATION_CLSID}"
      DeleteRegKey ${ROOT} "${PREFIX}${CIV_AUTOMATION_PROGID}"
    ${EndIf}
  ${EndIf}
!macroend

Function un.onInit
  Call un.EditorClosedOrAbort
FunctionEnd

Section "Uninstall"
  ; Only the files the installer put there: the folder may have been one
  ; that holds other things too, which stay, and so does the folder then.
  !insertmacro CIV_UNINSTALL_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  ; The running copies' place locks, which an older version's copy ended
  ; by force left, and the captions kept between starts, which the program
  ; paints again; their folder goes too unless it holds the player's
  ; unsaved work.
  Delete "$LOCALAPPDATA\tarnvale-civ-editor\window-*.lock"
  Delete "$LOCALAPPDATA\tarnvale-civ-editor\cache\captions\*.bin"
  RMDir "$LOCALAPPDATA\tarnvale-civ-editor\cache\captions"
  RMDir "$LOCALAPPDATA\tarnvale-civ-editor\cache"
  RMDir "$LOCALAPPDATA\tarnvale-civ-editor"

  ; The extension goes back to what it was only where it is still ours.
  ReadRegStr $0 HKCU "${CLASSES}\.civ" ""
  ${If} $0 == "${FILE_PROGID}"
    DeleteRegValue HKCU "${CLASSES}\.civ" ""
  ${EndIf}
  DeleteRegValue HKCU "${CLASSES}\.civ\OpenWithProgids" "${FILE_PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.civ\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.civ"
  DeleteRegKey HKCU "${CLASSES}\${FILE_PROGID}"
  DeleteRegKey HKCU "${CLASSES}\Applications\${CIV_EXE}"

  ; The automation class, which the editor registers at every start: per
  ; user, and where the system did not see those (Wine), through
  ; HKEY_CLASSES_ROOT too.
  !insertmacro RemoveAutomationClass HKCU "${CLASSES}\"
  !insertmacro RemoveAutomationClass HKCR ""

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${NotifyShell_AssocChanged}
SectionEnd
