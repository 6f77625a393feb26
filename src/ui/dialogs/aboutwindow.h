#pragma once
// The about window: the program's name, the author, the home page and the
// version over a clock face whose hands follow the time once a second while
// the window is open.

#include <QDialog>
#include <QImage>
#include <QTime>

class QLabel;
class QTimer;

namespace almarin {

class Platform;
struct Texts;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const Texts& texts, Platform& platform, QWidget* parent = nullptr);

    // Redraws the marks and the hands for the current time (the timer's tick),
    // or for the given time.
    void drawClock();
    void drawClock(QTime time);

    // Opens the home page: a click on the author line or the web line.
    void openHomePage();

    const QImage& clockPicture() const { return m_picture; }
    QTimer* timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLine(const char* name, const QString& text, QRect geometry, int pixelHeight, QColor color);

    Platform& m_platform;
    QLabel* m_face;
    QLabel* m_authorLine;
    QLabel* m_webLine;
    QLabel* m_nameLine;
    QLabel* m_versionLine;
    const Texts& m_texts;  // the title and the lines are the language's, set on showing
    QImage m_picture;  // what the window shows
    QImage m_clean;    // the face without marks and hands, never drawn on
    QTimer* m_timer;
};

} // namespace almarin
