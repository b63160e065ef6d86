#pragma once
// Drives the Job tab of a real main dialog on a private cupsd, as a user
// would: queue selection in the printer table, clicks on the check-box
// buttons, choices in the combo boxes, typing and Apply.
#include "app/MessageCatcher.h"
#include "support/CupsTestBed.h"
#include "support/EnvOverride.h"
#include "support/TestUserDir.h"
#include "support/WidgetLookup.h"

#include "app/JorDialog.h"
#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "profiles/SettingsStore.h"
#include "tabs/JobTab.h"
#include "tabs/PrinterTab.h"
#include "ui/JorCheckBoxButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class JobTabDriver {
public:
    // Starts the private cupsd with the given queues (name -> fixture).
    bool start(const QList<QPair<QString, QString>> &queues)
    {
        if (!home.isValid())
            return false;
        // lpoptions and the reset of other applications' settings work
        // under $HOME: both stay in the test's tree.
        homeEnv = std::make_unique<EnvOverride>();
        homeEnv->set("HOME", QFile::encodeName(home.path()));
        if (!bed.start())
            return false;
        for (const auto &queue : queues) {
            if (!bed.addFixtureQueue(queue.first, queue.second))
                return false;
        }
        return true;
    }
    void stop()
    {
        bed.stop();
        homeEnv.reset();
    }
    void openDialog()
    {
        userDir = std::make_unique<TestUserDir>();
        SettingsStore::writeConsent(true);
        dialog = std::make_unique<JorDialog>();
        dialog->show();
    }
    void closeDialog()
    {
        dialog.reset();
        setCurrentModel(nullptr);
        currentSettingsFile.clear();
        userDir.reset();
    }

    JobTab *tab() const { return dialog->jobTabPtr(); }
    template <typename T>
    T *widget(const char *name) const
    {
        return findByName<T>(dialog->jobTabPtr(), QLatin1String(name));
    }
    QPushButton *button(QDialogButtonBox::StandardButton which) const { return dialog->buttons()->button(which); }

    // Selects the queue's row; true when its model is loaded.
    bool select(const QString &queue)
    {
        QTableWidget *table = dialog->printerTabPtr()->table();
        const int row = rowOf(table, queue);
        if (row < 0)
            return false;
        table->setCurrentCell(row, 0);
        return currentModel && currentModel->printerName() == queue;
    }
    // Another queue and back: the tabs load the queue's stored values again.
    bool reselect(const QString &queue, const QString &other)
    {
        return select(other) && select(queue);
    }

    // A click on the check box of a check-box button, when its state differs.
    static void setChecked(JorCheckBoxButton *button, bool on)
    {
        if (button->isChecked() != on)
            button->box()->click();
    }
    // A choice in the combo box by its text; false when there is no such item.
    static bool choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
        return true;
    }
    // Typing into an edit (the edit's content is selected and replaced).
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Apply; the names of the messages it showed.
    QStringList apply()
    {
        MessageCatcher catcher;
        QTest::mouseClick(button(QDialogButtonBox::Apply), Qt::LeftButton);
        return catcher.names();
    }

    QString settingsFile(const QString &queue) const { return SettingsStore::printerSettingsFilePath(queue); }
    QByteArray settingsText(const QString &queue) const
    {
        QFile file(settingsFile(queue));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every value stored for key, in file order, without a recorded default.
    QStringList storedValues(const QString &queue, const QString &key) const
    {
        QStringList values;
        const QByteArray prefix = key.toUtf8() + '=';
        for (const QByteArray &line : settingsText(queue).split('\n')) {
            if (!line.startsWith(prefix))
                continue;
            QString value = QString::fromUtf8(line.mid(prefix.size()));
            if (currentModel && currentModel->ppdDefaults().contains(key))
                value = value.section(QLatin1Char(';'), 0, 0);
            values << value;
        }
        return values;
    }
    // The single stored value (null when the key is absent).
    QString stored(const QString &queue, const QString &key) const
    {
        const QStringList values = storedValues(queue, key);
        return values.isEmpty() ? QString() : values.first();
    }
    // Replaces the queue's settings file by these lines.
    bool writeSettings(const QString &queue, const QList<QPair<QString, QString>> &entries) const
    {
        OptionValueMap map;
        for (auto it = entries.crbegin(); it != entries.crend(); ++it)
            map.insert(it->first, it->second);
        return SettingsStore::writePrinterSettingsFile(settingsFile(queue), map);
    }

    CupsTestBed bed;
    QTemporaryDir home;
    std::unique_ptr<EnvOverride> homeEnv;
    std::unique_ptr<TestUserDir> userDir;
    std::unique_ptr<JorDialog> dialog;
};
