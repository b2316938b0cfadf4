// Quilvar: court fees, interest and deadlines for civil litigation.

#include "settings/settings_file.h"
#include "ui/Platform.h"
#include "ui/ReferenceTexts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilvar"));
    QtPlatform platform;
    try {
        Form1Environment environment { QDate::currentDate(), quilvar::DefaultSettingsDirectory(),
            DefaultDataDirectory() };
        auto form1 = CreateForms(platform, std::move(environment));
        form1->show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        platform.ShowError(nullptr, QString::fromStdString(error.what()));
        return 1;
    }
}
