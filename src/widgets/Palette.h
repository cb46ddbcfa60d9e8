#pragma once

#include <cstdint>

namespace kwibo::palette {

// The colours the screens share, as &H00BBGGRR& values (see vbColor).
constexpr std::uint32_t FormGrey = 0x00E0E0E0;
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Black = 0x00000000;
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr std::uint32_t LightYellow = 0x00C0FFFF;
constexpr std::uint32_t LightCyan = 0x00FFFFC0;
constexpr std::uint32_t Cyan = 0x00FFFF00;
constexpr std::uint32_t Silver = 0x00C0C0C0;
constexpr std::uint32_t Navy = 0x00800000;
constexpr std::uint32_t DarkBlue = 0x00C00000;
constexpr std::uint32_t Blue = 0x00FF0000;
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t DarkRed = 0x000000C0;
constexpr std::uint32_t MenuBar = 0x80000004;  // the system's menu-bar colour

}  // namespace kwibo::palette
