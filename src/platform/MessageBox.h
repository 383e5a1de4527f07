#pragma once

#include <QString>

#include <functional>

namespace tessorin {

using MessageHandler = std::function<void(const QString&)>;

// Shows the text in a modal box with one OK button and returns when it closes.
void ShowMessage(const QString& text);

// Puts another handler in place of the box (tests); returns the previous
// one. An empty handler brings back the box.
MessageHandler SetMessageHandler(MessageHandler handler);

} // namespace tessorin
