// The printer: a Canvas over recorded sheets. Drawing goes onto the current
// sheet and is kept in memory until EndDoc sends every sheet to the system's
// print dialog (a real printer or a PDF file), or straight to a PDF file when
// a PDF output is set; KillDoc discards the document, so nothing is printed.
//
// The sheet has 720 printer pixels per inch (2 twips per pixel, 1440 twips
// per inch), so lengths laid out in twips or pixels print at their size. The
// paper is the default page layout's (A4 or Letter); drawing coordinates
// start 80 twips in from the paper's left edge and 280 twips down from its
// top edge (the unprintable border a layout that keeps 160 twips off the
// page width and 280 twips off its top margin expects).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"

class QPainter;

namespace tk {

// A printer operation failed; message is the reason, for the user.
struct PrinterError {
    std::string message;
};

enum class PrinterScale { Twips, Pixels };

class Printer : public Canvas {
public:
    static constexpr int kTwipsPerPixel = 2;   // 720 dpi
    static constexpr int kDotsPerInch = 720;
    static constexpr int kLeftOffsetTwips = 80;
    static constexpr int kTopOffsetTwips = 280;

    Printer();
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // ---- metrics (each throws PrinterError when no printer is installed) --
    int Width() const;   // paper width in twips, whatever the scale
    int Height() const;  // paper height in twips
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    // Scale of coordinates, widths and text sizes: twips (the default) or
    // printer pixels. ScaleDefault returns to twips.
    PrinterScale ScaleMode() const { return scale_; }
    void SetScaleMode(PrinterScale s) { scale_ = s; }
    void ScaleDefault() { scale_ = PrinterScale::Twips; }

    // ---- the document ------------------------------------------------------
    // Ends the current sheet; the next drawing starts a new one.
    void NewPage();
    // Sends the sheets drawn so far (an empty last sheet is not a page) and
    // starts an empty document. Returns an error text, or "" on success (and
    // when the user cancelled the system's print dialog).
    std::string EndDoc();
    // Discards every sheet of the document.
    void KillDoc();
    // Sheets that EndDoc would send now.
    int PageCount() const;
    // Documents sent by EndDoc (with at least one page).
    int DocumentsSent() const { return sent_; }

    // ---- where EndDoc sends the sheets -----------------------------------
    // A PDF file written without any dialog (an existing file is replaced);
    // "" returns to the environment variable ORVANTA_PRINT_PDF and, when
    // that is not set either, to the system's print dialog (none on the
    // offscreen platform: EndDoc then reports an error).
    void SetPdfOutput(const std::string& path) { pdfPath_ = path; }
    std::string PdfOutput() const;

    // ---- set-up for tests and for machines without a printer --------------
    // Paper size in twips instead of the default page layout's.
    void SetPaperTwips(int width, int height);
    // Behave as if no printer were installed (metrics throw).
    void SetMissing(bool missing) { missing_ = missing; }

    // ---- Canvas ------------------------------------------------------------
    Color BackColor() const override { return backColor_; }
    void SetBackColor(Color c) override { backColor_ = c; }
    FontSpec Font() const override { return font_; }
    void SetFont(const FontSpec& f) override { font_ = f; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontName(const std::string& name) { font_.name = name; }
    void SetFontBold(bool bold) { font_.bold = bold; }

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void Cls() override;  // empties the current sheet
    void PSet(double x, double y, Color c) override;
    using Canvas::PSet;
    void Line(double x1, double y1, double x2, double y2, Color c,
              BoxMode box = BoxMode::None) override;
    using Canvas::Line;
    void Circle(double x, double y, double r, Color c, double start = 0, double end = 0,
                double aspect = 1.0) override;
    using Canvas::Circle;
    void Print(const std::string& text, bool newline = true) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    // The sheet has no exclusive-or pen: groups draw as copies.
    void BeginGroup() override {}
    void EndGroup() override {}
    // The cut holds on the current sheet only; NewPage and Cls end it.
    void ClipTo(double x1, double y1, double x2, double y2) override;
    void ClipOff() override;

    // The face a design's font name is printed with.
    static std::string MappedFontName(const std::string& name);

private:
    using Op = std::function<void(QPainter&)>;
    struct Sheet {
        std::vector<Op> ops;
    };

    void CheckInstalled() const;
    void Add(Op op);
    double ToPixels(double v) const;  // from the scale to printer pixels
    double FromPixels(double v) const;
    std::string RenderToPdf(const std::string& path, const std::vector<Sheet>& sheets) const;
    std::string RenderToSystemPrinter(const std::vector<Sheet>& sheets) const;
    void Paint(QPainter& p, const Sheet& sheet, double dotsPerInch) const;
    void DefaultPaper(int& w, int& h) const;

    std::vector<Sheet> sheets_;  // ended sheets
    Sheet current_;
    PrinterScale scale_ = PrinterScale::Twips;
    Color backColor_ = 0xFFFFFF;
    FontSpec font_{"Arial", 10, false, false};
    std::string pdfPath_;
    int paperW_ = 0, paperH_ = 0;  // 0: the default page layout's
    bool missing_ = false;
    int sent_ = 0;
};

// The program's printer.
Printer& ThePrinter();

}  // namespace tk
