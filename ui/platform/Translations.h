// SPDX-License-Identifier: Apache-2.0
// Qt's own texts in Chinese: the edits' context menus (撤销, 剪切, 复制, 粘贴, 全选) and the
// message boxes' buttons, from Qt's translation file where it is installed.
#pragma once

class QCoreApplication;

// False, and Qt's texts left in English, when the translation is not installed.
bool InstallQtTranslations(QCoreApplication& application);
