/*
 * Turns drawing calls into recorded paint operations and replays them through a QPainter when the
 * document ends. Each call converts its coordinates from the current scale to printer pixels and
 * stores a closure in the open sheet. The closure holds copies of the pen, fill and font settings,
 * so changing them later affects only later drawing. NewPage moves the open sheet to the ended
 * ones, and EndDoc takes them all and renders to a PDF file or the system printer. Both routes
 * share Paint, which maps the 720 dpi sheet onto the device's resolution. CurrentX and CurrentY
 * stay in the caller's scale, and Print starts from them.
 */
#include "toolkit/Printer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxCoord = 1.0e6;  // printer pixels; far beyond any paper

// Red sits in the low byte and blue in the high one: 0x0000FF is pure red, 0xFF0000 pure blue.
QColor ToQColor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Printer-pixel coordinate: half to even, clamped.
double Px(double v) {
    // NaN would pass through the clamp unchanged, so it and the infinities become 0 first. With
    // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v)) return 0;
    return std::nearbyint(std::clamp(v, -kMaxCoord, kMaxCoord));
}

// The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined
// behaviour.
std::string Lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// A font at the sheet's resolution: sizes in points become printer pixels.
QFont SheetFont(const FontSpec& f) {
    QFont font(QString::fromStdString(Printer::MappedFontName(f.name)));
    // A 10 point font becomes 10 * 720 / 72 = 100 pixels. A point size would be resolved against
    // the device's own dpi, and Paint would then scale it a second time. Qt rejects a pixel size
    // below 1, hence the minimum.
    font.setPixelSize(std::max(1, int(std::lround(f.size * Printer::kDotsPerInch / 72.0))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    // Hinting would fit glyphs to one resolution; without it the widths measured here still hold
    // when Paint scales the text.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

std::vector<QString> SplitLines(const std::string& text) {
    std::vector<QString> lines;
    QString all = QString::fromStdString(text);
    // The pair goes first; otherwise "a\r\nb" would turn into two breaks with an empty line
    // between. Empty parts are kept, so "" yields one empty line and "a\n" yields two lines.
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& l : all.split(QLatin1Char('\n'))) lines.push_back(l);
    return lines;
}

QPen MakePen(Color c, int width, DrawStyle style) {
    QPen pen(ToQColor(c));
    // At least 1, because the dash lengths are divided by it and because Qt draws a zero-width pen
    // one device pixel wide at any scale.
    const int w = std::max(1, width);
    pen.setWidth(w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dashes sized for paper (in pen widths), not for the 720 dpi pixel.
    if (style == DrawStyle::Dash) {
        // Dividing by the width keeps the length on paper constant: at width 5 the pattern is 6
        // and 3 pen widths, again 30 and 15 printer pixels. Flat caps are needed because round
        // ones would lengthen each dash and eat into the gaps.
        pen.setDashPattern({30.0 / w, 15.0 / w});
        pen.setCapStyle(Qt::FlatCap);
    } else if (style == DrawStyle::Dot) {
        pen.setDashPattern({6.0 / w, 12.0 / w});
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

// Paper size of a page size, in twips (portrait).
void PaperTwips(const QPageSize& size, int& w, int& h) {
    const QSizeF mm = size.size(QPageSize::Millimeter);
    // The shorter side is taken as the width, so a landscape size comes out as portrait too. A4,
    // 210 by 297 mm, gives 11906 by 16838 twips.
    w = int(std::nearbyint(std::min(mm.width(), mm.height()) / 25.4 * 1440.0));
    h = int(std::nearbyint(std::max(mm.width(), mm.height()) / 25.4 * 1440.0));
}

// A point is 20 twips, so 11906 by 16838 twips becomes 595 by 842 points, which is A4.
QPageSize PageSizeOf(int w, int h) {
    // Points, matched to a standard size when one is that large.
    return QPageSize(QSize(int(std::lround(w / 20.0)), int(std::lround(h / 20.0))));
}

}  // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

// Matching ignores case; a name without a mapping comes back in its original spelling.
std::string Printer::MappedFontName(const std::string& name) {
    const std::string n = Lower(name);
    if (n == "times new roman" || n == "times") return "Liberation Serif";
    if (n == "arial" || n == "tahoma" || n == "ms sans serif" || n == "microsoft sans serif" ||
        n == "helvetica")
        return "Liberation Sans";
    if (n == "courier new" || n == "courier") return "Liberation Mono";
    return name;
}

// ---- metrics ----------------------------------------------------------------

void Printer::CheckInstalled() const {
    if (missing_) throw PrinterError{"No printer is installed."};
}

void Printer::DefaultPaper(int& w, int& h) const {
    // The override counts only when both sides are positive; a zero in either one returns to the
    // default paper.
    if (paperW_ > 0 && paperH_ > 0) {
        w = paperW_;
        h = paperH_;
        return;
    }
    // The default layout is probed once and kept for the life of the process, so a later change of
    // the system's default page is not picked up. Zero marks "not probed yet", and A4 stands in
    // when the probe gives no usable size.
    static int cw = 0, ch = 0;
    if (cw == 0) {
        QPrinter probe;
        PaperTwips(probe.pageLayout().pageSize(), cw, ch);
        if (cw <= 0 || ch <= 0) PaperTwips(QPageSize(QPageSize::A4), cw, ch);
    }
    w = cw;
    h = ch;
}

void Printer::SetPaperTwips(int width, int height) {
    paperW_ = width;
    paperH_ = height;
}

int Printer::Width() const {
    CheckInstalled();
    int w, h;
    DefaultPaper(w, h);
    return w;
}

int Printer::Height() const {
    CheckInstalled();
    int w, h;
    DefaultPaper(w, h);
    return h;
}

double Printer::TwipsPerPixelX() const {
    CheckInstalled();
    return kTwipsPerPixel;
}

double Printer::TwipsPerPixelY() const {
    CheckInstalled();
    return kTwipsPerPixel;
}

// Applied when a drawing is recorded, so a later change of scale does not move what is already on
// a sheet.
double Printer::ToPixels(double v) const {
    return scale_ == PrinterScale::Twips ? v / kTwipsPerPixel : v;
}

double Printer::FromPixels(double v) const {
    return scale_ == PrinterScale::Twips ? v * kTwipsPerPixel : v;
}

double Printer::ScaleWidth() const {
    int w, h;
    DefaultPaper(w, h);
    // The offset is taken off both sides: A4 leaves 11906 - 160 = 11746 twips, or 5873 in pixel
    // scale.
    return FromPixels(double(w - 2 * kLeftOffsetTwips) / kTwipsPerPixel);
}

double Printer::ScaleHeight() const {
    int w, h;
    DefaultPaper(w, h);
    return FromPixels(double(h - 2 * kTopOffsetTwips) / kTwipsPerPixel);
}

// ---- the document -------------------------------------------------------------

void Printer::Add(Op op) { current_.ops.push_back(std::move(op)); }

void Printer::NewPage() {
    // An empty sheet is kept as well, so two calls in a row leave a blank page if something is
    // drawn after them.
    sheets_.push_back(std::move(current_));
    current_ = Sheet{};
    CurrentX = 0;
    CurrentY = 0;
}

int Printer::PageCount() const {
    int n = int(sheets_.size());
    // Must agree with what EndDoc sends: empty sheets at the end do not count, those in between
    // do. A drawn sheet, an empty one and a drawn one make 3; without the last drawing the count
    // is 1.
    if (!current_.ops.empty()) return n + 1;
    while (n > 0 && sheets_[size_t(n - 1)].ops.empty()) --n;
    return n;
}

void Printer::KillDoc() {
    sheets_.clear();
    current_ = Sheet{};
    CurrentX = 0;
    CurrentY = 0;
}

std::string Printer::PdfOutput() const {
    if (!pdfPath_.empty()) return pdfPath_;
    // Read at each call, so a change in the environment applies to the next EndDoc. An empty
    // result selects the print dialog.
    const char* env = std::getenv("ORVANTA_PRINT_PDF");
    return env ? std::string(env) : std::string();
}

std::string Printer::EndDoc() {
    // The document is moved out and reset before any rendering, so the printer is ready for a new
    // one whatever the outcome. After an error or a cancelled dialog the sheets are gone and must
    // be drawn again.
    std::vector<Sheet> sheets = std::move(sheets_);
    if (!current_.ops.empty()) sheets.push_back(std::move(current_));
    sheets_.clear();
    current_ = Sheet{};
    CurrentX = 0;
    CurrentY = 0;
    while (!sheets.empty() && sheets.back().ops.empty()) sheets.pop_back();
    if (sheets.empty()) return "";
    const std::string pdf = PdfOutput();
    // Headless (tests, CI): no print dialog could be answered.
    if (pdf.empty() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return "No PDF output is set for printing without a display.";
    const std::string err = pdf.empty() ? RenderToSystemPrinter(sheets) : RenderToPdf(pdf, sheets);
    if (err.empty()) ++sent_;
    return err;
}

void Printer::Paint(QPainter& p, const Sheet& sheet, double dotsPerInch) const {
    // The save and restore pair keeps a sheet's clip and transform from reaching the next sheet.
    p.save();
    const double k = dotsPerInch / kDotsPerInch;
    // Scaling comes before the translation so that the offsets count in 720 dpi pixels, 40 across
    // and 140 down. On a 360 dpi device k is 0.5 and they land at 20 and 70 device pixels.
    p.scale(k, k);
    p.translate(double(kLeftOffsetTwips) / kTwipsPerPixel, double(kTopOffsetTwips) / kTwipsPerPixel);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Op& op : sheet.ops) op(p);
    p.restore();
}

std::string Printer::RenderToPdf(const std::string& path, const std::vector<Sheet>& sheets) const {
    {
        // Opening the file here yields the system's reason for a failure, which the painter's
        // begin does not report. It also empties an existing file. The block closes the probe
        // before the writer opens the same path.
        QFile probe(QString::fromStdString(path));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return "Cannot write the file " + path + ": " + probe.errorString().toStdString();
    }
    int w, h;
    DefaultPaper(w, h);
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(kDotsPerInch);
    writer.setCreator(QStringLiteral("Orvanta"));
    // Zero margins put the origin at the paper's corner; Paint adds the sheet's own offset.
    writer.setPageLayout(QPageLayout(PageSizeOf(w, h), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&writer)) return "Cannot write the file " + path + ".";
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Starting the painter already opens the first page, so a new one is requested only
        // between sheets.
        if (i > 0 && !writer.newPage()) {
            p.end();
            return "Cannot add a page to the file " + path + ".";
        }
        Paint(p, sheets[i], writer.resolution());
    }
    if (!p.end()) return "Cannot finish the file " + path + ".";
    return "";
}

std::string Printer::RenderToSystemPrinter(const std::vector<Sheet>& sheets) const {
    int w, h;
    DefaultPaper(w, h);
    QPrinter printer(QPrinter::HighResolution);
    // Puts the origin at the paper's edge instead of the printable area, as Paint's offsets
    // assume.
    printer.setFullPage(true);
    printer.setPageSize(PageSizeOf(w, h));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // All sheets are printed below, so the dialog must not offer a page range.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The dialog stores the user's choices in the printer, so painting starts, and the resolution
    // is read, only after it is accepted.
    if (dialog.exec() != QDialog::Accepted) return "";
    QPainter p;
    if (!p.begin(&printer)) return "The printer could not be started.";
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            p.end();
            return "The printer could not start a new page.";
        }
        Paint(p, sheets[i], printer.resolution());
    }
    p.end();
    if (printer.printerState() == QPrinter::Error) return "The printer reported an error.";
    return "";
}

// ---- drawing --------------------------------------------------------------------

void Printer::Cls() {
    // Recorded clips go with the drawings; ended sheets stay.
    current_.ops.clear();
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::ClipTo(double x1, double y1, double x2, double y2) {
    const double ax = ToPixels(x1), ay = ToPixels(y1), bx = ToPixels(x2), by = ToPixels(y2);
    Add([=](QPainter& p) {
        // Recorded among the drawings, so it cuts only what follows it on the sheet. A new cut
        // replaces the previous one instead of intersecting it, and the corners may come in either
        // order.
        p.setClipRect(QRectF(QPointF(std::min(ax, bx), std::min(ay, by)),
                             QPointF(std::max(ax, bx), std::max(ay, by))),
                      Qt::ReplaceClip);
    });
}

void Printer::ClipOff() {
    Add([](QPainter& p) { p.setClipping(false); });
}

void Printer::PSet(double x, double y, Color c) {
    const double px = Px(ToPixels(x)), py = Px(ToPixels(y));
    // Copied to a local because using the member inside the closure would capture this and read
    // the width at replay time.
    const int w = std::max(1, DrawWidth);
    Add([=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(c));
        if (w == 1)
            p.drawRect(QRectF(px, py, 1, 1));
        else
            p.drawEllipse(QPointF(px, py), w / 2.0, w / 2.0);
    });
    CurrentX = x;
    CurrentY = y;
}

void Printer::Line(double x1, double y1, double x2, double y2, Color c, BoxMode box) {
    const double ax = Px(ToPixels(x1)), ay = Px(ToPixels(y1));
    const double bx = Px(ToPixels(x2)), by = Px(ToPixels(y2));
    const QPen pen = MakePen(c, DrawWidth, DrawStyle);
    const bool fill = FillStyle == tk::FillStyle::Solid;
    const QColor fillColor = ToQColor(FillColor);
    switch (box) {
    case BoxMode::None:
        Add([=](QPainter& p) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(ax, ay), QPointF(bx, by));
        });
        break;
    case BoxMode::Box:
        Add([=](QPainter& p) {
            const QRectF r(QPointF(std::min(ax, bx), std::min(ay, by)),
                           QPointF(std::max(ax, bx), std::max(ay, by)));
            // The fill goes first so that the outline is drawn over it.
            if (fill) p.fillRect(r, fillColor);
            QPen square = pen;
            // The shared pen has round joins; a box needs square corners.
            square.setJoinStyle(Qt::MiterJoin);
            p.setPen(square);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        });
        break;
    case BoxMode::BoxFilled:
        Add([=](QPainter& p) {
            // The extra 1 includes the far edge: corners at 10 and 20 cover 11 pixels, and two
            // equal corners still mark one. The fill takes the line's colour, not FillColor.
            const QRectF r(QPointF(std::min(ax, bx), std::min(ay, by)),
                           QPointF(std::max(ax, bx) + 1, std::max(ay, by) + 1));
            p.fillRect(r, pen.color());
        });
        break;
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Circle(double x, double y, double r, Color c, double start, double end,
                     double aspect) {
    const double cx = Px(ToPixels(x)), cy = Px(ToPixels(y));
    double rad = std::abs(ToPixels(r));
    if (!std::isfinite(rad)) rad = 0;
    rad = std::min(rad, kMaxCoord);
    // Written as a negated test so that NaN also falls back to a true circle.
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1.0;
    // The longer half axis is the given radius: with radius 100, aspect 0.5 gives 100 by 50 and
    // aspect 2 gives 50 by 100.
    const double rx = aspect < 1.0 ? rad : rad / aspect;
    const double ry = aspect < 1.0 ? rad * aspect : rad;
    const QPen pen = MakePen(c, DrawWidth, DrawStyle);
    const bool fill = FillStyle == tk::FillStyle::Solid;
    const QColor fillColor = ToQColor(FillColor);
    const QRectF box(cx - rx, cy - ry, 2 * rx, 2 * ry);

    if (start == 0 && end == 0) {
        Add([=](QPainter& p) {
            p.setPen(pen);
            p.setBrush(fill ? QBrush(fillColor) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
        });
    } else {
        // A negative sign asks for a line between the centre and that end of the arc; the angle
        // itself is the absolute value, in radians.
        const bool fromCentre = start < 0, toCentre = end < 0;
        double a0 = std::abs(start), a1 = std::abs(end);
        double sweep = a1 - a0;
        // The arc runs counterclockwise from start to end. From 270 to 90 degrees the difference
        // is -180, which becomes a sweep of 180 through 0. Equal angles give a full turn.
        if (sweep <= 0) sweep += 2 * kPi;
        const double d0 = a0 * 180.0 / kPi, ds = sweep * 180.0 / kPi;
        Add([=](QPainter& p) {
            QPainterPath path;
            if (fromCentre) {
                // Starting at the centre makes arcTo add the joining line to the arc; arcMoveTo in
                // the other branch starts on the arc and leaves it out.
                path.moveTo(cx, cy);
                path.arcTo(box, d0, ds);
            } else {
                path.arcMoveTo(box, d0);
                path.arcTo(box, d0, ds);
            }
            if (toCentre) path.lineTo(cx, cy);
            // Only a closed slice is filled; QPainter would otherwise fill an open arc up to the
            // chord between its ends.
            const bool pie = fromCentre && toCentre;
            if (pie) path.closeSubpath();
            p.setPen(pen);
            p.setBrush(pie && fill ? QBrush(fillColor) : QBrush(Qt::NoBrush));
            p.drawPath(path);
        });
    }
    CurrentX = x;
    CurrentY = y;
}

void Printer::Print(const std::string& text, bool newline) {
    const QFont font = SheetFont(font_);
    const QFontMetricsF fm(font);
    const Color fore = ForeColor;
    const QColor back = ToQColor(backColor_);
    const bool transparent = FontTransparent;
    const std::vector<QString> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        // Taken anew for each line, since the previous pass moved the position. An empty line
        // records nothing but still moves down below.
        const double px = Px(ToPixels(CurrentX)), py = Px(ToPixels(CurrentY));
        const double w = fm.horizontalAdvance(line);
        if (!line.isEmpty()) {
            Add([=](QPainter& p) {
                p.setFont(font);
                if (!transparent) p.fillRect(QRectF(px, py, w, fm.height()), back);
                p.setPen(ToQColor(fore));
                // drawText expects the baseline, so the ascent is added to make CurrentY the top
                // of the text.
                p.drawText(QPointF(px, py + fm.ascent()), line);
            });
        }
        const bool last = i + 1 == lines.size();
        // A break returns to the left edge, not to where the text began. Printing "a\nb" from x =
        // 100 without a newline puts a at 100 and b at 0, then leaves CurrentX just after b for
        // the next Print.
        if (!last || newline) {
            CurrentX = 0;
            CurrentY += FromPixels(fm.height());
        } else {
            CurrentX += FromPixels(w);
        }
    }
}

double Printer::TextWidth(const std::string& text) const {
    const QFontMetricsF fm(SheetFont(font_));
    double w = 0;
    // The widest line counts, measured with the same font and line splitting that Print uses.
    for (const QString& line : SplitLines(text)) w = std::max(w, fm.horizontalAdvance(line));
    return FromPixels(w);
}

double Printer::TextHeight(const std::string& text) const {
    const QFontMetricsF fm(SheetFont(font_));
    // Equals the distance Print moves down with its newline: "" is one line high, "a\n" two.
    return FromPixels(fm.height() * double(SplitLines(text).size()));
}

// Created on the first call and shared by all callers, so the scale, font and open sheet carry
// over from one to the next.
Printer& ThePrinter() {
    static Printer printer;
    return printer;
}

}  // namespace tk
