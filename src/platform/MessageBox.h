// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

#include <functional>

namespace tessorin {

using MessageHandler = std::function<void(const QString&)>;

// Shows the text in a box with one OK button, modal to `owner` and centred
// over it, and returns when it closes.
void ShowMessage(QWidget* owner, const QString& text);

// Puts another handler in place of the box (tests); returns the previous
// one. An empty handler brings back the box.
MessageHandler SetMessageHandler(MessageHandler handler);

enum class SaveChoice { Save, Discard, Cancel };
using QuestionHandler = std::function<SaveChoice(const QString&)>;

// Asks the question in a box with Save, Discard and Cancel, placed as
// ShowMessage places its box; Escape and the close button cancel.
SaveChoice AskToSave(QWidget* owner, const QString& question);

// Asks whether to replace an existing file, with Yes and No; No is the
// default and Escape's. A question handler answers it too: Save for Yes.
bool AskToReplace(QWidget* owner, const QString& question);

// As SetMessageHandler, for the questions.
QuestionHandler SetQuestionHandler(QuestionHandler handler);

} // namespace tessorin
