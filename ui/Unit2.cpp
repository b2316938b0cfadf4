#include "ui/Unit2.h"

#include "ui/Unit1.h"
#include "ui/Widgets.h"

TForm2::TForm2(TForm1& form1)
    : QDialog(&form1)
    , form1_(form1)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("起算基数设定"));
    setFont(SongFont(12));
    setModal(true);
}

int TForm2::Open(const quilvar::FeeBases& stored)
{
    (void)stored;
    return exec();
}
