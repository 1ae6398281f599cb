#pragma once
// The columns of Windload.dat that the wind-load window shows: the description and, in the order
// of their boxes, the seven loads of each column of the window.

#include <array>

inline constexpr const char* WindloadDescColumn = "AntennaType_Desc";
inline constexpr std::array<const char*, 7> WindloadLoadColumns = {
    "FaMax_lb", "FaMax_N", "FsMax_lb", "FsMax_N", "MtMax_lb-ft", "MtMax_m-m", "MtMax_Angle"};
