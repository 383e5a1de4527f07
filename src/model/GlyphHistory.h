// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace tessorin {

// The glyphs a window went through, for undo and redo. A step is one user
// action that changed the glyph: it opens with the glyph before (Begin) and
// closes with the glyph after (Commit), so a paint stroke or a slider drag
// is one step however many changes it makes. Begin while a step is open
// does nothing, so an action made of other actions stays one step.
class GlyphHistory {
public:
    // Steps kept; the oldest go first.
    static constexpr std::size_t Limit = 10000;

    explicit GlyphHistory(const GlyphModel& start);

    // True when this call opened the step, and so must commit it. `name`
    // says what the step does, for the Undo and Redo commands: a literal,
    // or any text that lasts as long as the history.
    bool Begin(const GlyphModel& before, const char* name = "");
    // Closes the open step; one that changed nothing is no step. A new step
    // drops the steps that were undone.
    void Commit(const GlyphModel& after);

    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < states_.size(); }
    // The names of the steps Undo and Redo would take back or make again.
    const char* UndoName() const { return states_[at_].name; }
    const char* RedoName() const { return CanRedo() ? states_[at_ + 1].name : ""; }
    // The glyph to go back or forward to, if any. An open step is closed
    // with `now` first.
    std::optional<GlyphModel> Undo(const GlyphModel& now);
    std::optional<GlyphModel> Redo(const GlyphModel& now);

private:
    // 18 rows of 18 bits and a 6-bit colour: 330 bits in 48 bytes.
    using Packed = std::array<std::uint64_t, 6>;
    static Packed Pack(const GlyphModel& glyph);
    static GlyphModel Unpack(const Packed& packed);

    struct State {
        Packed glyph;
        const char* name;  // of the step that led to it
    };
    std::deque<State> states_;  // the glyph after each step; the first is the start
    std::size_t at_ = 0;        // the state the glyph is in
    std::optional<Packed> open_;
    const char* openName_ = "";
};

} // namespace tessorin
