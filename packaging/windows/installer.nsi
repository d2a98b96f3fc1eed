; The Windows installer of QUOZMAR, in German. It installs for all users into Program Files,
; or, chosen on its second page or with /CurrentUser, for the current user only; it puts an
; entry into the Start menu for the program and one for its manual, and one into the system's
; list of installed programs, with the uninstaller. /S installs (and uninstalls) without a question.
;
; Built by CMake (packaging/windows/CMakeLists.txt), which defines
;   VERSION   the program's version, three numbers
;   STAGE     the folder holding exactly the files to install (the portable archive's content)
;   ICON      the program's icon file
;   OUTFILE   the installer to write
;   MANUAL    the list of the manual's files (manual_files.nsh: the macros InstallManual and
;             UninstallManual)
; The files are listed one by one so that the uninstaller removes exactly those and never a
; file someone else put into the same folder.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define NAME "QUOZMAR"
!define PUBLISHER "QUOZMAR"
!define PROGRAM "QUOZMAR.exe"
!define UNINSTALLER "Deinstallieren.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

; Per machine when the user may, per user otherwise; a later installer or the uninstaller
; finds the mode and the folder of the installation there is.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include "${MANUAL}"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The GPL needs no consent to use the program: the page informs and goes on with "Weiter".
!define MUI_LICENSEPAGE_TEXT_BOTTOM "QUOZMAR ist freie Software. Sie dürfen es benutzen, ohne dieser Lizenz zuzustimmen; sie regelt, unter welchen Bedingungen Sie es weitergeben und verändern dürfen."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Installation von ${NAME} ${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "Freie Software unter der GNU GPL, Version 3 oder später"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${NAME}"
  SetOutPath "$INSTDIR"
  File "${STAGE}\${PROGRAM}"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\NOTICE.txt"
  File "${STAGE}\THIRD-PARTY-NOTICES.txt"
  SetOutPath "$INSTDIR\Lizenzen"
  File "${STAGE}\Lizenzen\LGPL-3.txt"
  File "${STAGE}\Lizenzen\qt6-base.txt"
  File "${STAGE}\Lizenzen\qt6-translations.txt"
  File "${STAGE}\Lizenzen\mingw-w64.txt"
  File "${STAGE}\Lizenzen\gcc-mingw-w64.txt"
  !insertmacro InstallManual
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  ; The manual beside the program, opened by the system's web browser.
  CreateShortcut "$SMPROGRAMS\${NAME} Anleitung.lnk" "$INSTDIR\Anleitung\index.html"

  ; The uninstaller is told the mode it was installed in.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${PROGRAM}$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    "$\"$INSTDIR\${UNINSTALLER}$\" /$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    "$\"$INSTDIR\${UNINSTALLER}$\" /$MultiUser.InstallMode /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$SMPROGRAMS\${NAME} Anleitung.lnk"
  Delete "$INSTDIR\${PROGRAM}"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\Lizenzen\LGPL-3.txt"
  Delete "$INSTDIR\Lizenzen\qt6-base.txt"
  Delete "$INSTDIR\Lizenzen\qt6-translations.txt"
  Delete "$INSTDIR\Lizenzen\mingw-w64.txt"
  Delete "$INSTDIR\Lizenzen\gcc-mingw-w64.txt"
  RMDir "$INSTDIR\Lizenzen"
  !insertmacro UninstallManual
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only if empty: the folder may hold what the user put there.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
