#pragma once
// The maker's texts that the viewer's pages print: name, postal address, web site, customer
// service, and the line that sends the reader to the technical bulletin on envelopes.

namespace MakerDetails {

inline constexpr char MakerName[] = "VARNOK CORPORATION";
inline constexpr char Street[] = "4200 Example Parkway, Suite 100";
inline constexpr char CityLine[] = "Anytown, ST 00000, USA";
inline constexpr char WebAddress[] = "www.varnok.example";
inline constexpr char CustomerServicePhone[] = "+1 (555) 010-0199";
inline constexpr char BulletinLine[] =
    "Refer to the Varnok technical bulletin on Radiation Pattern Envelopes.";

} // namespace MakerDetails
