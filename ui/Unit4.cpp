#include "ui/Unit4.h"

#include "ui/Unit1.h"
#include "ui/Widgets.h"

Tfrmfen::Tfrmfen(TForm1& form1)
    : QDialog(&form1)
    , form1_(form1)
{
    setObjectName(QStringLiteral("frmfen"));
    setWindowTitle(QStringLiteral("诉讼费负担"));
    setFont(SongFont(12));
    setModal(true);
}

void Tfrmfen::Open(const QString& feeText, const QString& amountText)
{
    (void)feeText;
    (void)amountText;
    exec();
}
