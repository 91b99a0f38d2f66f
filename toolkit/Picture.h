// A picture box: a widget over a persistent RGB32 image at pixel scale.
// paintEvent only copies the image; nothing is recomputed from a repaint.
// Drawing repaints at the display's pace: at most once a frame, and always
// after the last change.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "toolkit/Canvas.h"

namespace tk {

class Picture : public QWidget, public Canvas {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    ~Picture() override;

    // AutoRedraw on: drawing goes into the persistent image and is what the
    // screen shows (one image serves as both). Off: drawing goes onto the
    // screen image only, and Cls returns to the persistent image (the way a
    // star field becomes the picture's background). The screen image is
    // always kept, so covering the window never loses what is drawn.
    // Turning it on shows the persistent image again.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

    Color BackColor() const override { return backColor_; }
    void SetBackColor(Color c) override;
    FontSpec Font() const override { return font_; }
    void SetFont(const FontSpec& f) override;

    double ScaleWidth() const override { sync(); return screen_.width(); }
    double ScaleHeight() const override { sync(); return screen_.height(); }

    void Cls() override;
    void PSet(double x, double y, Color c) override;
    using Canvas::PSet;
    void Line(double x1, double y1, double x2, double y2, Color c,
              BoxMode box = BoxMode::None) override;
    using Canvas::Line;
    void Circle(double x, double y, double r, Color c,
                double start = 0, double end = 0, double aspect = 1.0) override;
    using Canvas::Circle;
    // Text is hinted: antialiased under the copy pen, one-bit under the XOR
    // pen (so a second print erases it); measured with the pen's font.
    void Print(const std::string& text, bool newline = true) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void BeginGroup() override;
    void EndGroup() override;
    // Hands what has changed to Qt now (its window repaints).
    void HandOver();

    // Pixel read-back (0xBBGGRR) of what the screen shows, for tests;
    // 0xFFFFFFFF outside the picture. Shapes of an open group are not there
    // until the group ends.
    Color Point(int x, int y) const;
    const QImage& ScreenImage() const { sync(); return screen_; }
    // With AutoRedraw on, the persistent image is the screen image.
    const QImage& PersistentImage() const { sync(); return autoRedraw_ ? screen_ : persistent_; }

    // Mouse and focus events in the design's terms (pixel coordinates;
    // button 1 left, 2 right).
    std::function<void(int button, int x, int y)> MouseDown;
    std::function<void(int button, int x, int y)> MouseMove;
    std::function<void(int button, int x, int y)> MouseUp;
    std::function<void()> Resized;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Impl;
    // The images follow the widget's size, also while it is hidden (a hidden
    // widget gets its resize event only when shown).
    void sync() const;
    void resizeImages(int w, int h);
    Impl* d_;
    QImage persistent_;  // null while AutoRedraw is on
    QImage screen_;
    Color backColor_ = 0xFFFFFF;
    FontSpec font_;
    bool autoRedraw_ = false;
};

}  // namespace tk
