/*
 * Each string is a constant shared across translation units; those with %s are printf-style
 * patterns passed to Format.
 */
#pragma once
// The messages of the picture classes, the canvas and the resource lookup.

inline constexpr const char* SInvalidBitmap = "Bitmap image is not valid";
inline constexpr const char* SInvalidGIF = "GIF image is not valid";
inline constexpr const char* SInvalidJPEG = "JPEG image is not valid";
inline constexpr const char* SInvalidPNG = "PNG image is not valid";
inline constexpr const char* SJPEGError = "JPEG error: %s";
// TPicture fills %s with the file's extension in small letters.
inline constexpr const char* SUnknownExtension = "Unknown picture file extension (.%s)";
inline constexpr const char* SResNotFound = "Resource %s not found";
inline constexpr const char* SCopyNeedsBitmap =
    "Can only copy from a canvas that paints on a bitmap";
inline constexpr const char* SImageCanvasNeedsBitmap =
    "Can only modify an image if it contains a bitmap";
