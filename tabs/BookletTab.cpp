/*
 * A tab with a booklet binding choice (off, left edge or right edge) as a button group and a
 * booklet fold check box, both placed in a small grid. createControls registers both controls
 * under the option keys "JCBooklet" and "Fold" in optionControls and optionLabels.
 * connectTabControls then hands them to the base through connectControls.
 */
#include "tabs/BookletTab.h"

#include "model/OptionModel.h"
#include "model/ProcessState.h"
#include "ui/IconFile.h"
#include "ui/JorButtonGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

BookletTab::BookletTab(QWidget *parent) : Tab(parent)
{
    // The controls must exist before they are connected and before the grid below places them.
    createControls();
    connectTabControls();

    auto *grid = new QGridLayout();
    grid->addWidget(bookletButtons, 0, 1, Qt::AlignLeft);
    grid->addWidget(foldCheck, 1, 1, Qt::AlignLeft);
    // The stretch on column 2 and row 3 takes up the spare space, so the two controls stay at the
    // top left of the tab.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid);
}

void BookletTab::setTabName()
{
    tabTitle = tr("Layout");
    tabTitle = tabName();
}

QIcon BookletTab::tabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-layout"));
}

QIcon BookletTab::constraintTabIcon()
{
    return IconFile::icon(QStringLiteral(":/icons/tab-layout-constraint"));
}

bool BookletTab::isAvailable()
{
    return hasAnyRegisteredOption();
}

void BookletTab::createControls()
{
    bookletButtons = new JorButtonGroup(this, tr("Booklet") + QStringLiteral(":"));
    bookletButtons->setAccessibleName(QStringLiteral("butGroupJCBooklet"));
    // The Off button is added first, so it is button 0 of the group, ahead of the Left and Right
    // choices.
    addChoiceButton(bookletButtons, QT_TR_NOOP("Off"), QStringLiteral(":/icons/booklet-off"), offChoiceKeys);
    addChoiceButton(bookletButtons, QT_TR_NOOP("Left edge binding"), QStringLiteral(":/icons/booklet-left"),
                    {QStringLiteral("Left")});
    addChoiceButton(bookletButtons, QT_TR_NOOP("Right edge binding"), QStringLiteral(":/icons/booklet-right"),
                    {QStringLiteral("Right")});

    foldCheck = new QCheckBox(tr("Booklet fold"), this);
    foldCheck->setAccessibleName(QStringLiteral("chkBxFold"));

    optionControls.insert(QStringLiteral("JCBooklet"), bookletButtons);
    optionControls.insert(QStringLiteral("Fold"), foldCheck);
    optionLabels.insert(QStringLiteral("JCBooklet"), bookletButtons);
    optionLabels.insert(QStringLiteral("Fold"), foldCheck);
}

void BookletTab::beforeReload() {}

void BookletTab::connectTabControls()
{
    connectControls();
}
