; SPDX-License-Identifier: Apache-2.0
; The Windows installer of Quilvar, made by scripts/windows-build.sh:
;   makensis -INPUTCHARSET UTF8 -DGENERATED=<build>/generated -DFILES=<deploy> -DOUTFILE=<installer> quilvar.nsi
; GENERATED holds version.nsh (the version and copyright, from cmake/Version.cmake); FILES the
; deployed folder Quilvar/ and the two file lists made from it.
; Installs for every user into Program Files, with a Start-menu entry and an entry in the
; list of installed programs; /S installs or uninstalls silently. The user's settings
; files are the user's and are left where they are.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "${GENERATED}/version.nsh"
!include "x64.nsh"

!define PRODUCT "Quilvar"
!define SHORTCUT "$SMPROGRAMS\Quilvar 诉讼费用计算器.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilvar"

Name "Quilvar 诉讼费用计算器 ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quilvar"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quilvar ${VERSION}"
VIProductVersion "${VERSION_FOUR}"
VIAddVersionKey /LANG=2052 "ProductName" "Quilvar"
VIAddVersionKey /LANG=2052 "FileDescription" "Quilvar 诉讼费用计算器 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "${COPYRIGHT}, Apache License 2.0"

!define MUI_ICON "${__FILEDIR__}/quilvar.ico"
!define MUI_UNICON "${__FILEDIR__}/quilvar.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Quilvar"
    !include "${FILES}/install-files.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\quilvar.exe" "" "$INSTDIR\quilvar.exe" 0 SW_SHOWNORMAL "" \
        "计算案件受理费、申请费、迟延履行利息、违约金和期限届满日"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quilvar 诉讼费用计算器"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quilvar.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Quilvar"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "${SHORTCUT}"
    !include "${FILES}/uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
