#pragma once
// The maker's letterhead texts of this installation: name, postal address, web site and service.

namespace MakerDetails {

inline constexpr char MakerName[] = "VARNOK CORPORATION";
inline constexpr char Street[] = "4200 Example Parkway, Suite 100";
inline constexpr char CityLine[] = "Anytown, ST 00000, USA";
inline constexpr char WebAddress[] = "www.varnok.example";
inline constexpr char CustomerServicePhone[] = "+1 (555) 010-0199";

} // namespace MakerDetails
