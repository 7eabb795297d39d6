#include "core/movelists/move_lines.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tarrowby {
namespace {

constexpr size_t kBlock = 64;

// Bytes that show nothing: spaces, control characters, the no-break space
// and the soft hyphen (and the five bytes the 8-bit set leaves unassigned).
constexpr bool IsInvisible(unsigned char byte) {
    return byte <= 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D || byte == 0xA0 || byte == 0xAD;
}

// One bit per byte of a 64-byte block: line feeds, carriage returns, and
// printable ASCII (0x21 to 0x7E), which surely shows. Bytes outside it may
// or may not show and are looked at one by one.
//
// Each way of making them also gathers, into `any`, the bytes' top bits:
// whether the text has a byte beyond ASCII (which may be UTF-8) is known
// from it at the end, at no cost per block but an OR.
struct Masks {
    std::uint64_t lf;
    std::uint64_t cr;
    std::uint64_t shown;
};

#define TARROWBY_INLINE [[gnu::always_inline]] inline

TARROWBY_INLINE Masks ScalarMasks(const char* block, unsigned& any) {
    Masks m{0, 0, 0};
    for (size_t i = 0; i < kBlock; ++i) {
        const auto byte = static_cast<unsigned char>(block[i]);
        const std::uint64_t bit = std::uint64_t{1} << i;
        m.lf |= byte == '\n' ? bit : 0;
        m.cr |= byte == '\r' ? bit : 0;
        m.shown |= (byte > 0x20 && byte < 0x7F) ? bit : 0;
        any |= byte;
    }
    return m;
}

TARROWBY_INLINE bool BeyondAscii(unsigned any) {
    return (any & 0x80) != 0;
}

#if defined(__x86_64__)

TARROWBY_INLINE Masks Sse2Masks(const char* block, __m128i& any) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i del = _mm_set1_epi8(0x7F);
    Masks m{0, 0, 0};
    for (int part = 0; part < 4; ++part) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const int shift = 16 * part;
        auto bits = [shift](__m128i v) {
            return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(v)))
                   << shift;
        };
        m.lf |= bits(_mm_cmpeq_epi8(x, lf));
        m.cr |= bits(_mm_cmpeq_epi8(x, cr));
        // Signed: 0x21 to 0x7F are above 0x20, bytes from 0x80 are below.
        m.shown |= bits(_mm_andnot_si128(_mm_cmpeq_epi8(x, del), _mm_cmpgt_epi8(x, space)));
        any = _mm_or_si128(any, x);
    }
    return m;
}

TARROWBY_INLINE bool BeyondAscii(const __m128i& any) {
    return _mm_movemask_epi8(any) != 0;
}

__attribute__((target("avx2"))) inline std::uint64_t Bits(__m256i low, __m256i high) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high))) << 32;
}

__attribute__((target("avx2"))) inline Masks Avx2Masks(const char* block, __m256i& any) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i space = _mm256_set1_epi8(0x20);
    const __m256i del = _mm256_set1_epi8(0x7F);
    const __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
    const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32));
    Masks m;
    m.lf = Bits(_mm256_cmpeq_epi8(x0, lf), _mm256_cmpeq_epi8(x1, lf));
    m.cr = Bits(_mm256_cmpeq_epi8(x0, cr), _mm256_cmpeq_epi8(x1, cr));
    m.shown = Bits(_mm256_andnot_si256(_mm256_cmpeq_epi8(x0, del), _mm256_cmpgt_epi8(x0, space)),
                   _mm256_andnot_si256(_mm256_cmpeq_epi8(x1, del), _mm256_cmpgt_epi8(x1, space)));
    any = _mm256_or_si256(any, _mm256_or_si256(x0, x1));
    return m;
}

__attribute__((target("avx2"))) inline bool BeyondAscii(const __m256i& any) {
    return _mm256_movemask_epi8(any) != 0;
}

__attribute__((target("avx512bw"))) inline Masks Avx512Masks(const char* block, __m512i& any) {
    const __m512i x = _mm512_loadu_si512(block);
    any = _mm512_or_si512(any, x);
    Masks m;
    m.lf = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\n'));
    m.cr = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\r'));
    // 0x21 to 0x7E: one unsigned comparison after moving 0x21 to zero.
    m.shown = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(x, _mm512_set1_epi8(0x21)),
                                     _mm512_set1_epi8(0x7F - 0x21));
    return m;
}

__attribute__((target("avx512bw"))) inline bool BeyondAscii(const __m512i& any) {
    return _mm512_movepi8_mask(any) != 0;
}

#endif

// Where the line starting at `start` ends.
size_t LineEnd(std::string_view bytes, size_t start) {
    const size_t end = bytes.find_first_of("\r\n", start);
    return end == std::string_view::npos ? bytes.size() : end;
}

// Whether the line starting at `start` is blank.
bool BlankAt(std::string_view bytes, size_t start) {
    return IsBlankLine(bytes.substr(start, LineEnd(bytes, start) - start));
}

// The lines starting in one block, one bit per byte: a line starts after an
// LF, and after a CR that no LF follows. `afterLf` and `afterCr` tell what
// the byte before the block was.
struct BlockLines {
    std::uint64_t starts;
    std::uint64_t suspects;  // starts at a byte that may not show: maybe blank lines
};

TARROWBY_INLINE BlockLines LinesFrom(const Masks& m, bool afterLf, bool afterCr) {
    const std::uint64_t starts =
        (m.lf << 1) | std::uint64_t{afterLf} | (((m.cr << 1) | std::uint64_t{afterCr}) & ~m.lf);
    return {starts, starts & ~m.shown};
}

// Block `b` of `bytes`, which may be the last and shorter one, on its own:
// what the byte before it was is looked up, and bits past the end cleared.
template <class Any, Masks (*ComputeMasks)(const char*, Any&)>
TARROWBY_INLINE BlockLines LinesAt(std::string_view bytes, size_t b, bool startsAtZero, Any& any) {
    const size_t at = b * kBlock;
    const size_t valid = std::min(kBlock, bytes.size() - at);
    Masks m;
    if (valid == kBlock) {
        m = ComputeMasks(bytes.data() + at, any);
    } else {
        char padded[kBlock] = {};  // zeros: ASCII
        std::memcpy(padded, bytes.data() + at, valid);
        m = ComputeMasks(padded, any);
    }
    const bool afterLf = at > 0 ? bytes[at - 1] == '\n' : startsAtZero;
    const bool afterCr = at > 0 && bytes[at - 1] == '\r';
    BlockLines lines = LinesFrom(m, afterLf, afterCr);
    if (valid < kBlock) {
        const std::uint64_t inBlock = (std::uint64_t{1} << valid) - 1;
        lines.starts &= inBlock;
        lines.suspects &= inBlock;
    }
    return lines;
}

// What a scan leaves: the count of line starts up to the end of each block,
// and, for the few blocks that have them, the starts that may begin blank
// lines. Writing it never calls out, so the scanning loops stay tight.
struct ScanOutput {
    std::uint32_t* through;
    std::uint32_t* suspectBlocks;
    std::uint64_t* suspectStarts;
    size_t suspects = 0;
    bool beyondAscii = false;  // a byte beyond ASCII anywhere

    TARROWBY_INLINE void Block(size_t b, std::uint32_t count, std::uint64_t suspect) {
        through[b] = count;
        if (suspect != 0) {
            suspectBlocks[suspects] = static_cast<std::uint32_t>(b);
            suspectStarts[suspects] = suspect;
            ++suspects;
        }
    }
};

// Counts the line starts block by block; `startsAtZero` says whether a line
// starts at the first byte. Returns the count.
template <class Any, Masks (*ComputeMasks)(const char*, Any&)>
TARROWBY_INLINE std::uint32_t CountStarts(std::string_view bytes, bool startsAtZero,
                                          ScanOutput& out) {
    const size_t blocks = (bytes.size() + kBlock - 1) / kBlock;
    if (blocks == 0) {
        return 0;
    }
    std::uint32_t count = 0;
    bool afterLf = startsAtZero;
    bool afterCr = false;
    Any any{};
#pragma GCC unroll 2
    for (size_t b = 0; b + 1 < blocks; ++b) {
        const Masks m = ComputeMasks(bytes.data() + b * kBlock, any);
        const BlockLines lines = LinesFrom(m, afterLf, afterCr);
        afterLf = (m.lf >> 63) != 0;
        afterCr = (m.cr >> 63) != 0;
        count += static_cast<std::uint32_t>(__builtin_popcountll(lines.starts));
        out.Block(b, count, lines.suspects);
    }
    const BlockLines last = LinesAt<Any, ComputeMasks>(bytes, blocks - 1, startsAtZero, any);
    count += static_cast<std::uint32_t>(__builtin_popcountll(last.starts));
    out.Block(blocks - 1, count, last.suspects);
    out.beyondAscii = BeyondAscii(any);
    return count;
}

#if defined(__x86_64__)

// The same with AVX-512, two blocks at a time. Each block is also read one
// byte early, so what ends the previous line is found by comparing, and
// masked comparisons do the rest of the work.
__attribute__((target("avx512bw,popcnt"))) std::uint32_t CountStartsAvx512(std::string_view bytes,
                                                                           bool startsAtZero,
                                                                           ScanOutput& out) {
    const size_t blocks = (bytes.size() + kBlock - 1) / kBlock;
    if (blocks == 0) {
        return 0;
    }
    const __m512i lf = _mm512_set1_epi8('\n');
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i first = _mm512_set1_epi8(0x21);
    const __m512i range = _mm512_set1_epi8(0x7F - 0x21);
    const char* data = bytes.data();
    __m512i any = _mm512_setzero_si512();
    BlockLines lines = LinesAt<__m512i, Avx512Masks>(bytes, 0, startsAtZero, any);
    std::uint32_t count = static_cast<std::uint32_t>(__builtin_popcountll(lines.starts));
    out.Block(0, count, lines.suspects);
    size_t b = 1;
    const size_t whole = bytes.size() / kBlock;
    for (; b + 1 < whole; b += 2) {
        const char* at = data + b * kBlock;
        __mmask64 starts[2];
        __mmask64 suspects[2];
        for (int k = 0; k < 2; ++k) {
            const __m512i x = _mm512_loadu_si512(at + k * kBlock);
            const __m512i before = _mm512_loadu_si512(at + k * kBlock - 1);
            // After an LF, or after a CR where no LF is.
            starts[k] = _kor_mask64(
                _mm512_cmpeq_epi8_mask(before, lf),
                _mm512_mask_cmpneq_epi8_mask(_mm512_cmpeq_epi8_mask(before, cr), x, lf));
            // Starts outside 0x21 to 0x7E.
            suspects[k] = _mm512_mask_cmpge_epu8_mask(starts[k], _mm512_sub_epi8(x, first), range);
            any = _mm512_or_si512(any, x);
        }
        count += static_cast<std::uint32_t>(__builtin_popcountll(_cvtmask64_u64(starts[0])));
        out.Block(b, count, _cvtmask64_u64(suspects[0]));
        count += static_cast<std::uint32_t>(__builtin_popcountll(_cvtmask64_u64(starts[1])));
        out.Block(b + 1, count, _cvtmask64_u64(suspects[1]));
    }
    for (; b < blocks; ++b) {
        lines = LinesAt<__m512i, Avx512Masks>(bytes, b, startsAtZero, any);
        count += static_cast<std::uint32_t>(__builtin_popcountll(lines.starts));
        out.Block(b, count, lines.suspects);
    }
    out.beyondAscii = BeyondAscii(any);
    return count;
}

__attribute__((target("avx2"))) std::uint32_t CountStartsAvx2(std::string_view bytes,
                                                              bool startsAtZero, ScanOutput& out) {
    return CountStarts<__m256i, Avx2Masks>(bytes, startsAtZero, out);
}
std::uint32_t CountStartsSse2(std::string_view bytes, bool startsAtZero, ScanOutput& out) {
    return CountStarts<__m128i, Sse2Masks>(bytes, startsAtZero, out);
}
#endif

std::uint32_t CountStartsPlain(std::string_view bytes, bool startsAtZero, ScanOutput& out) {
    return CountStarts<unsigned, ScalarMasks>(bytes, startsAtZero, out);
}

using CountFunction = std::uint32_t (*)(std::string_view, bool, ScanOutput&);

CountFunction CountFor(MoveLines::Method method) {
    switch (method) {
#if defined(__x86_64__)
        case MoveLines::Method::Avx512:
            return CountStartsAvx512;
        case MoveLines::Method::Avx2:
            return CountStartsAvx2;
        case MoveLines::Method::Sse2:
            return CountStartsSse2;
        case MoveLines::Method::Best: {
            static const CountFunction best =
                MoveLines::Supports(MoveLines::Method::Avx512) ? CountStartsAvx512
                : MoveLines::Supports(MoveLines::Method::Avx2) ? CountStartsAvx2
                                                               : CountStartsSse2;
            return best;
        }
#endif
        default:
            return CountStartsPlain;
    }
}

}  // namespace

bool MoveLines::Supports(Method method) {
    switch (method) {
#if defined(__x86_64__)
        case Method::Avx512:
            return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt");
        case Method::Avx2:
            return __builtin_cpu_supports("avx2");
        case Method::Sse2:
            return true;
#endif
        case Method::Best:
        case Method::Plain:
            return true;
        default:
            return false;
    }
}

bool IsBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char byte) { return IsInvisible(static_cast<unsigned char>(byte)); });
}

void MoveLines::Scan(std::string_view bytes, bool styleFirst, Method method) {
    bytes_ = bytes;
    styleFirst_ = styleFirst;
    const size_t blocks = (bytes.size() + kBlock - 1) / kBlock;
    movesThrough_.resize(blocks);
    suspectBlocks_.resize(blocks);
    suspectStarts_.resize(blocks);
    ScanOutput out{movesThrough_.data(), suspectBlocks_.data(), suspectStarts_.data()};
    // The style's line is no move.
    CountFor(method)(bytes, !styleFirst, out);
    if (out.suspects > 0) {
        // Lines that begin with a byte that may not show are looked at one
        // by one, and the blank ones taken off the counts.
        std::uint32_t blank = 0;
        size_t next = 0;
        for (size_t b = suspectBlocks_[0]; b < blocks; ++b) {
            for (; next < out.suspects && suspectBlocks_[next] == b; ++next) {
                for (std::uint64_t suspect = suspectStarts_[next]; suspect != 0;
                     suspect &= suspect - 1) {
                    const size_t start = b * kBlock + static_cast<size_t>(__builtin_ctzll(suspect));
                    blank += BlankAt(bytes, start) ? 1 : 0;
                }
            }
            movesThrough_[b] -= blank;
        }
    }
    count_ = blocks > 0 ? movesThrough_.back() : 0;
    beyondAscii_ = out.beyondAscii;
}

std::string_view MoveLines::Move(size_t k) const {
    if (k < 1 || k > count_) {
        return {};
    }
    const size_t b = static_cast<size_t>(
        std::lower_bound(movesThrough_.begin(), movesThrough_.end(), k) - movesThrough_.begin());
    size_t seen = b > 0 ? movesThrough_[b - 1] : 0;
    const size_t at = b * kBlock;
    // One block, so the plainest masks will do.
    unsigned any = 0;
    const BlockLines lines = LinesAt<unsigned, ScalarMasks>(bytes_, b, !styleFirst_, any);
    for (std::uint64_t starts = lines.starts; starts != 0; starts &= starts - 1) {
        const std::uint64_t bit = starts & (~starts + 1);
        const size_t start = at + static_cast<size_t>(__builtin_ctzll(starts));
        if ((lines.suspects & bit) != 0 && BlankAt(bytes_, start)) {
            continue;
        }
        if (++seen == k) {
            return bytes_.substr(start, LineEnd(bytes_, start) - start);
        }
    }
    return {};  // not reached: the counts say the move starts in this block
}

}  // namespace tarrowby
