#pragma once
// Turns the end-of-session signals (SIGTERM, SIGINT, SIGHUP) into a call on
// the GUI thread, so the program can close its main window the normal way.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace almarin {

class SessionSignals : public QObject {
public:
    SessionSignals(QObject* parent, std::function<void()> onSignal);
    ~SessionSignals() override;

private:
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_onSignal;
};

} // namespace almarin
