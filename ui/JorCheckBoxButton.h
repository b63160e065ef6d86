#pragma once
#include <QFrame>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QIcon;
class QPushButton;

// A large picture button with a small check box on its lower left corner,
// for an on/off feature with attached detail controls. The attached
// controls are enabled only while the box is checked.
class JorCheckBoxButton : public QFrame {
    Q_OBJECT
public:
    // The text is kept for the accessible description only; tabs show the
    // caption in a label of their own.
    JorCheckBoxButton(QWidget *parent, const QString &text, const QIcon &icon);
    JorCheckBoxButton(QWidget *parent, const QString &text, const QString &iconPath);

    // offText: display text of the attached control's choice that stands
    // for the feature being off (empty when there is none).
    void attach(QWidget *control, const QString &offText);
    // offSource: the untranslated off text; offKeys: the keys of the
    // choices that stand for the feature being off, most likely first.
    void attach(QWidget *control, const QString &offText, const QString &offSource,
                const QStringList &offKeys);
    // Takes a control out of the attached list (no effect when absent).
    void detach(QWidget *control);
    QList<QWidget *> attachedControls() const { return attached; }
    QString offText(QWidget *control) const;
    QString offSourceText(QWidget *control) const;
    QStringList offKeys(QWidget *control) const;

    bool isChecked() const;
    void setChecked(bool checked);

    // Runs after the attached combo boxes have been filled: removes each
    // combo's off item (the item whose text offItems gives for the combo,
    // else the item showing its off text), so that the lists show only the
    // choices of the feature switched on. A button whose feature is not
    // offered ends disabled and unchecked; an unchecked button disables its
    // attached controls. The detail lists never decide whether the feature
    // is offered: a list may be missing or hold only its off choice.
    void prepareAttached(const QHash<QWidget *, QString> &offItems = QHash<QWidget *, QString>());
    // Whether the printer offers the feature at all (the tab decides, see
    // Tab::featureOffered). A button whose feature is not offered stays
    // disabled and unchecked until the answer changes.
    void setFeatureOffered(bool offered) { featureOffered = offered; }
    bool isFeatureOffered() const { return featureOffered; }

    QPushButton *picture() const { return pictureButton; }
    QCheckBox *box() const { return checkBox; }

signals:
    void toggled(bool state);
    void toggled(int state);

public slots:
    void emit_toggled();
    void fire_signals();
    void set_enabled(bool toggle);

private:
    bool featureOffered = true;
    void build(const QString &text, const QIcon &icon);

    QPushButton *pictureButton;
    QCheckBox *checkBox;
    QGridLayout *layout;
    QList<QWidget *> attached;
    QStringList offTexts;
    QStringList offSources;
    QList<QStringList> offKeyLists;
};
