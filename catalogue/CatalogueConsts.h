#pragma once
// The catalogue's own messages and the context phrases of its error box, word for word.

// The error box: the heading, a carriage return, the message, CR LF, the context.
inline constexpr const char* SErrorEncountered = "The following error was encountered:";
inline constexpr const char* SFilesMissing =
    "One or more files needed to run this application are missing.";
inline constexpr const char* SNoAntennas = "Sorry, no antennas are availble for this query.";
inline constexpr const char* SEnterPartNumber = "You must enter a part number to activate query";

// Where a failure happened, as the error box's last line tells it.
inline constexpr const char* SContextAntennaData = "in loading Antenna data";
inline constexpr const char* SContextPricing = " loading Pricing data";
inline constexpr const char* SContextTower = "loading Tower Interface data";
inline constexpr const char* SContextWindload = "loading Windload data";
inline constexpr const char* SContextRPE = " loading RPE data";
