/*
 * Builds a fixed-size About dialog with a picture label above a button box. Close shuts the
 * dialog, and the two help-role buttons open a telemetry dialog and a license dialog modally. The
 * picture is a loaded background pixmap with the version and notices painted onto it.
 */
#include "app/AboutDialog.h"

#include "app/LicenseDialog.h"
#include "app/TelemetryDialog.h"
#include "ui/IconFile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// The two sub-dialogs are created once here as children, and each click reuses them through their
// exec slot.
AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About"));
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    licenseDialog = new LicenseDialog(this);
    telemetryDialog = new TelemetryDialog(this);

    pictureLabel = new QLabel(this);
    pictureLabel->setMinimumSize(480, 300);
    // The pixmap is set before the widgets go into the grid, so that the sizeHint used below
    // already counts it.
    pictureLabel->setPixmap(aboutPicture());
    pictureLabel->setAccessibleName(QStringLiteral("lblAboutPicture"));

    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setAccessibleName(QStringLiteral("butAboutClose"));
    dataCollectionButton = new QPushButton(tr("Data collection") + QStringLiteral("..."), this);
    dataCollectionButton->setAccessibleName(QStringLiteral("butDataCollection"));
    legalNoticesButton = new QPushButton(tr("Legal notices") + QStringLiteral("..."), this);
    legalNoticesButton->setAccessibleName(QStringLiteral("butLegalNotices"));
    buttonBox = new QDialogButtonBox(this);
    buttonBox->addButton(legalNoticesButton, QDialogButtonBox::HelpRole);
    buttonBox->addButton(dataCollectionButton, QDialogButtonBox::HelpRole);
    buttonBox->addButton(closeButton, QDialogButtonBox::RejectRole);

    grid->addWidget(pictureLabel, 0, 0);
    grid->addWidget(buttonBox, 1, 0);
    // This has to run after both widgets are in the grid, or the fixed size would leave them out.
    setFixedSize(sizeHint());

    connect(closeButton, &QPushButton::clicked, this, &AboutDialog::close);
    connect(dataCollectionButton, &QPushButton::clicked, telemetryDialog, &TelemetryDialog::exec);
    connect(legalNoticesButton, &QPushButton::clicked, licenseDialog, &LicenseDialog::exec);
}

QPixmap AboutDialog::aboutPicture()
{
    QPixmap picture = IconFile::pixmap(QStringLiteral(":/icons/about-background-ze"));
    // A null pixmap from a failed load is returned unpainted, because a painter cannot draw on it.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Tahoma"), 10));
    // The text is drawn at fixed pixel baselines (y = 200, 280 and 295, x = 20), whatever size the
    // picture has.
    painter.drawText(QPoint(20, 200), tr("Version") + QStringLiteral(" ") + productVersion());
    painter.setFont(QFont(QStringLiteral("Tahoma"), 7));
    painter.drawText(QPoint(20, 280),
                     QStringLiteral("\u00a9 2026 Jorvane. Printdeck is part of the Jorvane printer software."));
    painter.drawText(QPoint(20, 295),
                     QStringLiteral("This program uses open-source components; see Legal notices."));
    return picture;
}
