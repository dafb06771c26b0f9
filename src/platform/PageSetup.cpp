/*
 * Holds printed-page settings as a QPageLayout behind the Impl pointer, which copies and
 * assignment duplicate deeply. The getters read rectangles in points from that layout, and the
 * setters change it in place. SettingsString and SetSettingsString turn the layout into one line
 * of text and back, building the new layout aside so that a refused text leaves the old one.
 * ShowDialog seeds a printer with the layout, runs Qt's page-setup dialog on it, and takes the
 * printer's layout back only when the dialog is accepted, also recording that the user chose it.
 */
#include "platform/PageSetup.h"

#include "platform/Application.h"
#include "platform/PageSetupImpl.h"
#include "platform/TestHooks.h"

#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

QPageLayout defaultLayout()
{
    // Only the US imperial system picks Letter; metric and every other measurement system get A4.
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The whole sheet in the layout's orientation, so width and height trade places in landscape.
QRectF paperPoints(const QPageLayout& l) { return l.fullRectPoints(); }

// Qt keeps page sizes in whole points as int; 200 inches is past any paper
// and far inside that range. Written so that NaN fails it too.
bool plausiblePaperSide(double points) { return points > 0 && points <= 200 * 72; }

} // namespace

PageSetup::PageSetup()
    : d(std::make_unique<Impl>())
{
    d->layout = defaultLayout();
}

PageSetup::~PageSetup() = default;

PageSetup::PageSetup(const PageSetup& other)
    : d(std::make_unique<Impl>(*other.d))
{
}

// The existing Impl is overwritten rather than replaced, so a reference taken from impl() stays
// valid, and self-assignment copies onto itself harmlessly.
PageSetup& PageSetup::operator=(const PageSetup& other)
{
    *d = *other.d;
    return *this;
}

double PageSetup::PaperWidth() const { return paperPoints(d->layout).width(); }
double PageSetup::PaperHeight() const { return paperPoints(d->layout).height(); }
// The paint rectangle lies inside the margins, measured from the paper's corner in points,
// whatever units the layout holds.
double PageSetup::PageLeft() const { return d->layout.paintRectPoints().left(); }
double PageSetup::PageTop() const { return d->layout.paintRectPoints().top(); }
double PageSetup::PageWidth() const { return d->layout.paintRectPoints().width(); }
double PageSetup::PageHeight() const { return d->layout.paintRectPoints().height(); }
bool PageSetup::Landscape() const { return d->layout.orientation() == QPageLayout::Landscape; }

void PageSetup::SetLandscape(bool on)
{
    d->layout.setOrientation(on ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PageSetup::SetMargins(double left, double top, double right, double bottom)
{
    // Units go to points first so the four values are read as points, and the minimums are cleared
    // so the printer's usual minimum margins do not refuse small ones.
    d->layout.setUnits(QPageLayout::Point);
    d->layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    d->layout.setMargins(QMarginsF(left, top, right, bottom));
}

// "paper=<id or WxH points>;orientation=P|L;margins=l,t,r,b" with margins in points.
std::string PageSetup::SettingsString() const
{
    const QPageLayout& l = d->layout;
    // The page size is the sheet in portrait; orientation is written as its own field. An A4
    // landscape layout starts "paper=595x842;orientation=L", and 'g' with 10 keeps ten significant
    // digits.
    const QSizeF size = l.pageSize().size(QPageSize::Point);
    const QMarginsF m = l.margins(QPageLayout::Point);
    QString text = QString("paper=%1x%2;orientation=%3;margins=%4,%5,%6,%7")
                       .arg(size.width(), 0, 'g', 10)
                       .arg(size.height(), 0, 'g', 10)
                       .arg(l.orientation() == QPageLayout::Landscape ? "L" : "P")
                       .arg(m.left(), 0, 'g', 10)
                       .arg(m.top(), 0, 'g', 10)
                       .arg(m.right(), 0, 'g', 10)
                       .arg(m.bottom(), 0, 'g', 10);
    return text.toStdString();
}

bool PageSetup::SetSettingsString(const std::string& text)
{
    double w = 0, h = 0;
    QMarginsF margins;
    QString orientation;
    bool havePaper = false, haveMargins = false;
    // The key is the text before the first '=' and the value the rest; fields with unknown keys
    // are ignored.
    for (const QString& field : QString::fromStdString(text).split(';')) {
        const QString key = field.section('=', 0, 0).trimmed();
        const QString value = field.section('=', 1).trimmed();
        if (key == "paper") {
            const QStringList wh = value.split('x');
            bool okw = false, okh = false;
            if (wh.size() == 2) {
                w = wh[0].toDouble(&okw);
                h = wh[1].toDouble(&okh);
            }
            // Both sides must read as numbers and be plausible: "595x842" passes, "595x" or
            // "0x842" does not.
            havePaper = okw && okh && plausiblePaperSide(w) && plausiblePaperSide(h);
        } else if (key == "orientation") {
            orientation = value;
        } else if (key == "margins") {
            const QStringList parts = value.split(',');
            if (parts.size() == 4) {
                bool ok[4];
                margins = QMarginsF(parts[0].toDouble(&ok[0]), parts[1].toDouble(&ok[1]),
                                    parts[2].toDouble(&ok[2]), parts[3].toDouble(&ok[3]));
                // All four must be numbers and none negative.
                haveMargins = ok[0] && ok[1] && ok[2] && ok[3] && margins.left() >= 0 && margins.top() >= 0
                              && margins.right() >= 0 && margins.bottom() >= 0;
            }
        }
    }
    // Paper, margins and an orientation of exactly "P" or "L" must all be present.
    if (!havePaper || !haveMargins || (orientation != "P" && orientation != "L"))
        return false;
    // Margins are checked against the shorter side so the page keeps some width in either
    // orientation: on 595x842, left and right margins of 300 each are refused.
    if (margins.left() + margins.right() >= std::min(w, h) || margins.top() + margins.bottom() >= std::min(w, h))
        return false;
    // FuzzyMatch lets a size near a standard one be taken as that standard paper.
    QPageLayout layout(QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       orientation == "L" ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point, QMarginsF());
    // setMargins can still refuse margins the page cannot hold; the layout is a local, so a
    // failure leaves d->layout unchanged.
    if (!layout.isValid() || !layout.setMargins(margins))
        return false;
    d->layout = layout;
    return true;
}

bool PageSetup::ShowDialog()
{
    if (Application::ModalsGiveWay())
        return false;
    if (TestHooks::Enabled()) {
        // A missing test answer counts as declined; chosenByUser is only ever set here, never
        // cleared.
        const bool confirmed = TestHooks::TakePageSetupAnswer().value_or(false);
        d->chosenByUser = d->chosenByUser || confirmed;
        return confirmed;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(d->layout);
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog edits the printer's layout, so the accepted choice is read back from it.
    d->layout = printer.pageLayout();
    d->chosenByUser = true;
    return true;
}

bool PageSetup::ChosenByUser() const { return d->chosenByUser; }

} // namespace platform
