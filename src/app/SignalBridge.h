// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tessorin {

// Brings SIGTERM, SIGINT and SIGHUP into the event loop as Arrived(), so
// that the editor ends cleanly when a session ends or its terminal closes.
// Elsewhere than on Unix it never fires.
class SignalBridge : public QObject {
    Q_OBJECT
public:
    explicit SignalBridge(QObject* parent = nullptr);
    ~SignalBridge() override;

signals:
    void Arrived(int signal);

private:
    QSocketNotifier* notifier_ = nullptr;  // none while another bridge stands
};

} // namespace tessorin
