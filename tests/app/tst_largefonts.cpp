// The panel at a larger font (QT_FONT_DPI=144, set before the application
// starts) in every language: no caption, button, combo box or tab title is
// cut, so every one of them is at least as large as its size hint, and the
// window grows to hold the largest tab page (no page changes the window's
// layout when it is shown for the first time).
#include "support/TestUserDir.h"

#include "app/JorDialog.h"
#include "app/JorTabBar.h"
#include "app/JorTabWidget.h"
#include "app/Translation.h"
#include "model/CupsPpd.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "ui/PanelStyle.h"
#include "ui/Tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestLargeFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsCut_data();
    void nothingIsCut();

private:
    // The widgets of the page whose text does not fit, as "name: text
    // (width < hint)".
    static QStringList cutWidgets(QWidget *page);
};

void TestLargeFonts::initTestCase()
{
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("144"));
    QVERIFY2(qApp->primaryScreen()->logicalDotsPerInchY() > 140, "the larger font is in effect");
    qputenv("CUPS_SERVER", "localhost:1");
}

void TestLargeFonts::nothingIsCut_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_PT"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

QStringList TestLargeFonts::cutWidgets(QWidget *page)
{
    QStringList cut;
    auto report = [&](QWidget *w, const QString &text, int hint) {
        cut << QStringLiteral("%1 \"%2\" (%3 < %4)")
                   .arg(w->accessibleName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                      : w->accessibleName(),
                        text)
                   .arg(w->width())
                   .arg(hint);
    };
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                if (label->height() < label->heightForWidth(label->width()))
                    report(w, label->text(), label->heightForWidth(label->width()));
            } else if (label->width() < label->sizeHint().width()) {
                report(w, label->text(), label->sizeHint().width());
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                report(w, button->text(), button->sizeHint().width());
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->width() < combo->sizeHint().width())
                report(w, combo->currentText(), combo->sizeHint().width());
        }
    }
    return cut;
}

void TestLargeFonts::nothingIsCut()
{
    QFETCH(QString, locale);
    QTranslator translator;
    QVERIFY(translator.load(Translation::catalogueFor(locale)));
    // The English catalogue is empty: the source texts are English.
    if (!translator.isEmpty())
        QVERIFY(QCoreApplication::installTranslator(&translator));
    TestUserDir user;
    QVERIFY(SettingsStore::writeConsent(true));
    knownPrinters.clear();
    {
        JorDialog dialog;
        ppd_file_t *ppd = ppdOpenFile(PRINTDECK_FIXTURES_DIR "/jorvane-color-finisher.ppd");
        QVERIFY(ppd);
        auto *model = new OptionModel;
        model->loadFromPpd(ppd);
        ppdClose(ppd);
        model->setPrinterName(QStringLiteral("largefonts"));
        setCurrentModel(model);
        currentSettingsFile = user.filePath(QStringLiteral("largefonts.cfg"));
        QFile settings(currentSettingsFile);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.close();
        dialog.printerChanged(0, 0, -1, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize shown = dialog.size();
        QVERIFY2(shown.width() > 800 || shown.height() > 735, "the window grows with the font");

        JorTabWidget *tabs = dialog.tabWidgetPtr();
        const QRect pane = tabs->geometry();
        QStringList cut;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // No page moves the window or the pane when it comes to the front.
            QCOMPARE(dialog.size(), shown);
            QCOMPARE(tabs->geometry(), pane);
            for (const QString &entry : cutWidgets(tabs->widget(i)))
                cut << tabs->tabText(i) + QStringLiteral(": ") + entry;
            // The tab's title is drawn whole, right of its icon.
            const QFontMetrics metrics(JorTabBar::captionFont());
            const int visible = tabs->tabBar()->tabRect(i).width() - 7;
            const int needed = tabs->tabBar()->iconSize().width() + 17 + metrics.horizontalAdvance(tabs->tabText(i));
            if (visible < needed)
                cut << QStringLiteral("tab title \"%1\" (%2 < %3)").arg(tabs->tabText(i)).arg(visible).arg(needed);
        }
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            if (button->parentWidget() == &dialog || button->parentWidget() == reinterpret_cast<QWidget *>(dialog.buttons())) {
                if (!button->text().isEmpty() && button->isVisible() && button->width() < button->sizeHint().width())
                    cut << QStringLiteral("button \"%1\" (%2 < %3)")
                               .arg(button->text())
                               .arg(button->width())
                               .arg(button->sizeHint().width());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(locale + QStringLiteral(":\n  ") + cut.join(QStringLiteral("\n  "))));
    }
    setCurrentModel(nullptr);
    currentSettingsFile.clear();
    QCoreApplication::removeTranslator(&translator);
}

int main(int argc, char **argv)
{
    // The font size is fixed when the application starts.
    qputenv("QT_FONT_DPI", "144");
    QApplication app(argc, argv);
    QApplication::setStyle(new PanelStyle(QStringLiteral("Fusion")));
    TestLargeFonts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_largefonts.moc"
