#pragma once
// Answers a modal dialog from inside its own event loop: once the dialog is
// shown, `answer` runs on it (and should close it).

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace almarin::test {

inline void WhenShown(QDialog* dialog, std::function<void(QDialog*)> answer)
{
    auto* timer = new QTimer(dialog);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, timer, answer] {
        if (!dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

} // namespace almarin::test
