// SPDX-License-Identifier: MIT
#include "GlyphTag.h"

#include <benchmark/benchmark.h>

using namespace tessorin;

namespace {

// Times encoding a glyph to a tag, decoding a tag and the in-place glyph operations. Each
// benchmark derives its input from the one fixed pattern built here, before its timed loop, so the
// setup is not measured. The pattern sets two cells in every five along a row: in row 0, x = 0 and
// 3 give 0 and 1 and are set, while 1, 2 and 4 give 2, 4 and 3.
GlyphModel Busy()
{
    GlyphModel glyph;
    glyph.SetColourIndex(37);
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            glyph.SetBit(x, y, (x * 7 + y * 3) % 5 < 2);
    return glyph;
}

void BM_MakeCode(benchmark::State& state)
{
    const GlyphModel glyph = Busy();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeCode(glyph));
}
BENCHMARK(BM_MakeCode);

void BM_DecodeValid(benchmark::State& state)
{
    const std::string tag = MakeCode(Busy());
    GlyphModel glyph;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetGlyphFromCode(glyph, tag));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeValid);

void BM_DecodeRejectedAtLast(benchmark::State& state)
{
    std::string tag = MakeCode(Busy());
    // Only the last character changes, so the length still matches and a left-to-right check
    // passes the others first.
    tag.back() = '-';
    GlyphModel glyph;
    for (auto _ : state)
        benchmark::DoNotOptimize(SetGlyphFromCode(glyph, tag));
}
BENCHMARK(BM_DecodeRejectedAtLast);

template <void (GlyphModel::*Op)()>
void BM_Operation(benchmark::State& state)
{
    GlyphModel glyph = Busy();
    // The glyph is not reset between iterations: each call works on what the previous one left.
    for (auto _ : state) {
        (glyph.*Op)();
        benchmark::DoNotOptimize(glyph);
    }
}
BENCHMARK(BM_Operation<&GlyphModel::Clear>)->Name("Clear");
BENCHMARK(BM_Operation<&GlyphModel::Fill>)->Name("Fill");
BENCHMARK(BM_Operation<&GlyphModel::Invert>)->Name("Invert");
BENCHMARK(BM_Operation<&GlyphModel::ShiftUp>)->Name("ShiftUp");
BENCHMARK(BM_Operation<&GlyphModel::ShiftDown>)->Name("ShiftDown");
BENCHMARK(BM_Operation<&GlyphModel::ShiftLeft>)->Name("ShiftLeft");
BENCHMARK(BM_Operation<&GlyphModel::ShiftRight>)->Name("ShiftRight");
BENCHMARK(BM_Operation<&GlyphModel::Mirror>)->Name("Mirror");
BENCHMARK(BM_Operation<&GlyphModel::Flip>)->Name("Flip");

} // namespace
