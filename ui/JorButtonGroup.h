#pragma once
#include <QIcon>
#include <QVector>
#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;

// A titled row of large icon buttons of which exactly one is selected.
// Every button stands for one choice and carries its (translated) text as
// its accessible name; all lookups by text compare accessible names. A
// button may also carry the untranslated text and the choice keys it
// stands for, so that the tab can find its choice in a PPD whose texts are
// in another language than the panel's.
class JorButtonGroup : public QFrame {
    Q_OBJECT
public:
    JorButtonGroup(QWidget *parent, const QString &title);

    void addButton(const QString &choiceText, const QString &iconPath);
    // sourceText: the untranslated text; choiceKeys: the keys of the
    // choices the button stands for, most likely first.
    void addButton(const QString &choiceText, const QString &iconPath, const QString &sourceText,
                   const QStringList &choiceKeys);
    void clearButtons();

    virtual void setGroupEnabled(bool on);

    // Checks the button whose text is `text` (the first button when none
    // has it) and shows the "-selected" icon on it only.
    void selectByText(const QString &text);
    QString checkedText() const;
    int checkedIndex() const;
    QStringList buttonTexts() const;
    QPushButton *button(int id) const;
    // The untranslated text and the choice keys of button i (empty when
    // the button was added without them).
    QString sourceText(int i) const;
    QStringList choiceKeys(int i) const;
    int count() const { return buttonCount; }

    void setTitleActive(bool active);
    void markTitle(bool on);
    void markTitleWithTip(const QString &tooltip);
    void unmarkTitle();

    QLabel *titleLabelWidget() const { return titleLabel; }
    QString titleText() const { return title; }
    QColor normalTitleColor() const { return labelColor; }

    static const QString errorMarkAdd;
    static const QString errorMarkRemove;
    static const QString toolTipStyle;

signals:
    void buttonClicked(int index);
    void buttonClicked(QAbstractButton *button);

public slots:
    virtual void setButton(QAbstractButton *button);
    virtual void setButton(int button_index);
    void enableButton(QAbstractButton *button, bool enabled);
    void enableButton(int button_index, bool enabled);
    void constructLabel();
    void emit_buttonClicked(QAbstractButton *button);

private:
    void removeErrorMark();
    // Shows the plain or the "-selected" icon on button i.
    void showIcon(int i, bool selected);

    QGridLayout *layout;
    QButtonGroup *buttonGroup;
    QList<QPushButton *> buttons;
    QStringList iconPaths;
    QStringList sourceTexts;
    QList<QStringList> keyLists;
    // The plain and "-selected" icons of each button, made once, and which
    // of the two each button shows now.
    QList<QIcon> plainIcons;
    QList<QIcon> selectedIcons;
    QVector<bool> showsSelected;
    QLabel *titleLabel;
    QString title;
    int buttonCount = 0;
    QColor labelColor;
};
