// The application's style: Fusion by name and look, with each standard
// icon made once however many button boxes ask for it.
#include "ui/PanelStyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestPanelStyle : public QObject {
    Q_OBJECT

private slots:
    void isFusion();
    void standardIconsMadeOnce_data();
    void standardIconsMadeOnce();
};

void TestPanelStyle::isFusion()
{
    PanelStyle style(QStringLiteral("Fusion"));
    QVERIFY(style.baseStyle());
    QCOMPARE(QString::fromLatin1(style.baseStyle()->metaObject()->className()), QStringLiteral("QFusionStyle"));
    QCOMPARE(style.objectName().toLower(), QStringLiteral("fusion"));
}

void TestPanelStyle::standardIconsMadeOnce_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("OK") << int(QStyle::SP_DialogOkButton);
    QTest::newRow("Cancel") << int(QStyle::SP_DialogCancelButton);
    QTest::newRow("Apply") << int(QStyle::SP_DialogApplyButton);
    QTest::newRow("arrow back") << int(QStyle::SP_ArrowBack);
}

void TestPanelStyle::standardIconsMadeOnce()
{
    QFETCH(int, which);
    const auto pixmap = QStyle::StandardPixmap(which);
    auto *style = new PanelStyle(QStringLiteral("Fusion"));
    QApplication::setStyle(style);

    const QIcon first = style->standardIcon(pixmap);
    const QIcon again = style->standardIcon(pixmap);
    QCOMPARE(again.cacheKey(), first.cacheKey());
    // The same picture as the base style makes.
    const QIcon base = style->baseStyle()->standardIcon(pixmap);
    QCOMPARE(first.isNull(), base.isNull());
    if (!base.isNull())
        QCOMPARE(first.pixmap(16, 16).toImage(), base.pixmap(16, 16).toImage());

    // With the application laid out right to left an arrow points the
    // other way: that icon is kept apart.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QIcon mirrored = style->standardIcon(pixmap);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(mirrored.cacheKey() != first.cacheKey());
    if (pixmap == QStyle::SP_ArrowBack)
        QVERIFY(mirrored.pixmap(16, 16).toImage() != first.pixmap(16, 16).toImage());
}

QTEST_MAIN(TestPanelStyle)
#include "tst_panelstyle.moc"
