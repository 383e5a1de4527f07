// SPDX-License-Identifier: MIT
#include "GlyphHistory.h"

namespace tessorin {

namespace {

// Packs glyphs into six 64-bit words and keeps them in a deque of states, with at_ marking the
// current one. Begin stores the glyph before a step in open_; Commit compares it with the glyph
// after and appends only a real change. Undo and Redo commit any open step first, then move at_ by
// one and unpack that state.
constexpr int RowBits = GlyphModel::Size;
constexpr int ColourBit = GlyphModel::Size * RowBits;

void PutBits(std::array<std::uint64_t, 6>& words, int at, std::uint64_t bits, int count)
{
    // A row may straddle two words: row 3 takes bits 54 to 71, so its bits from 10 up land in word
    // 1.
    for (int i = 0; i < count; ++i, ++at)
        if ((bits >> i) & 1u)
            words[at / 64] |= std::uint64_t{1} << (at % 64);
}

std::uint64_t GetBits(const std::array<std::uint64_t, 6>& words, int at, int count)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i, ++at)
        bits |= ((words[at / 64] >> (at % 64)) & 1u) << i;
    return bits;
}

} // namespace

GlyphHistory::Packed GlyphHistory::Pack(const GlyphModel& glyph)
{
    // Zeroed first, since PutBits only sets bits; the unused ones then stay equal when Commit
    // compares.
    Packed packed{};
    for (int y = 0; y < GlyphModel::Size; ++y)
        PutBits(packed, y * RowBits, glyph.Row(y), RowBits);
    PutBits(packed, ColourBit, static_cast<std::uint64_t>(glyph.ColourIndex()), 6);
    return packed;
}

GlyphModel GlyphHistory::Unpack(const Packed& packed)
{
    GlyphModel glyph;
    for (int y = 0; y < GlyphModel::Size; ++y)
        glyph.SetRow(y, static_cast<std::uint32_t>(GetBits(packed, y * RowBits, RowBits)));
    glyph.SetColourIndex(static_cast<int>(GetBits(packed, ColourBit, 6)));
    return glyph;
}

GlyphHistory::GlyphHistory(const GlyphModel& start) : states_{{Pack(start), ""}} {}

bool GlyphHistory::Begin(const GlyphModel& before, const char* name)
{
    if (open_)
        return false;
    open_ = Pack(before);
    openName_ = name;
    return true;
}

void GlyphHistory::Commit(const GlyphModel& after)
{
    if (!open_)
        return;
    const Packed before = *open_, now = Pack(after);
    // Closed even when nothing changed, so that the next Begin can open a step.
    open_.reset();
    if (now == before)
        return;
    states_.resize(at_ + 1);
    // A change made outside any step still comes back as the glyph before.
    if (states_.back().glyph != before)
        states_.push_back({before, openName_});
    states_.push_back({now, openName_});
    // Limit steps need Limit + 1 states, as the first is only a starting point.
    while (states_.size() > Limit + 1)
        states_.pop_front();
    at_ = states_.size() - 1;
}

std::optional<GlyphModel> GlyphHistory::Undo(const GlyphModel& now)
{
    Commit(now);
    if (!CanUndo())
        return std::nullopt;
    return Unpack(states_[--at_].glyph);
}

std::optional<GlyphModel> GlyphHistory::Redo(const GlyphModel& now)
{
    // A change committed here cuts off the undone states, so there is then nothing to redo.
    Commit(now);
    if (!CanRedo())
        return std::nullopt;
    return Unpack(states_[++at_].glyph);
}

} // namespace tessorin
