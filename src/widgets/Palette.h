#pragma once

#include <cstdint>

namespace kwibo::palette {

// The colours the screens share, as &H00BBGGRR& values (see vbColor).
constexpr std::uint32_t kFormGrey = 0x00E0E0E0;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr std::uint32_t kSilver = 0x00C0C0C0;
constexpr std::uint32_t kNavy = 0x00800000;
constexpr std::uint32_t kDarkBlue = 0x00C00000;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kDarkRed = 0x000000C0;
constexpr std::uint32_t kMenuBar = 0x80000004;  // the system's menu-bar colour

// The keyboard focus ring and the mark of a picked picture: apart from each
// other, from the check's green and red and from both answer frames.
constexpr std::uint32_t kFocusRing = 0x00A000D2;  // magenta
constexpr std::uint32_t kPickMark = 0x00B42800;   // dark blue
constexpr std::uint32_t kMissedMark = 0x000080FF;  // orange, the frame of a shown animal not picked
constexpr std::uint32_t kPickTint = 0x00FFA05A;   // light blue, laid thinly over a picked picture

}  // namespace kwibo::palette
