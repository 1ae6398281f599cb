#include "rpeviewer/PrntUtil.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/Rounding.h"

#include <algorithm>

namespace {

// Device pixels per logical unit when a page of LogW x LogH fills as much of a surface of
// DevW x DevH as it can at one scale for both directions; 0 while any size is zero.
double PageScale(int LogW, int LogH, int DevW, int DevH) {
    if (LogW == 0 || LogH == 0 || DevW == 0 || DevH == 0) {
        return 0;
    }
    return std::min(static_cast<double>(DevW) / LogW, static_cast<double>(DevH) / LogH);
}

int RoundToInt(double Value) {
    return static_cast<int>(Round(Value));
}

// N device pixels at Scale pixels to the unit, as a whole number of logical units.
int ToLogical(int N, double Scale) {
    if (Scale == 0) {
        throw EInvalidOp(SInvalidOp);
    }
    return RoundToInt(N / Scale);
}

} // namespace

void TPrint::SetLogicalSize(int W, int H) {
    FLogWidth = W;
    FLogHeight = H;
}

double TPrint::ScaleX() const {
    if (FKeepProportions) {
        return PageScale(FLogWidth, FLogHeight, FDevWidth, FDevHeight);
    }
    return FLogWidth == 0 ? 0 : static_cast<double>(FDevWidth) / FLogWidth;
}

double TPrint::ScaleY() const {
    if (FKeepProportions) {
        return PageScale(FLogWidth, FLogHeight, FDevWidth, FDevHeight);
    }
    return FLogHeight == 0 ? 0 : static_cast<double>(FDevHeight) / FLogHeight;
}

void TPrint::SetMapping(TCanvas* DC, int DevW, int DevH) {
    FDevWidth = DevW;
    FDevHeight = DevH;
    int width = DevW;
    int height = DevH;
    if (FKeepProportions) {
        // The page fills the surface along one direction and is centred along the other.
        const double scale = ScaleX();
        if (scale > 0) {
            width = RoundToInt(FLogWidth * scale);
            height = RoundToInt(FLogHeight * scale);
        }
    }
    DC->SetMapMode(MM_ANISOTROPIC);
    DC->SetViewportOrg((DevW - width) / 2, (DevH - height) / 2);
    DC->SetViewportExt(width, height);
    DC->SetWindowOrg(FOriginX, FOriginY);
    DC->SetWindowExt(FLogWidth, FLogHeight);
}

int TPrint::DeviceToLogicalX(int N) const {
    return ToLogical(N, ScaleX());
}

int TPrint::DeviceToLogicalY(int N) const {
    return ToLogical(N, ScaleY());
}

void TPrint::TextOutAligned(int X, int Y, const std::string& Text, TAlignCode HAlign,
                            TAlignCode VAlign) {
    if (VAlign == 1) {
        Y -= FCanvas->TextHeight(Text) / 2;
    } else if (VAlign == 2) {
        Y -= FCanvas->TextHeight(Text);
    }
    if (HAlign == 1) {
        X -= FCanvas->TextWidth(Text) / 2;
    } else if (HAlign == 2) {
        X -= FCanvas->TextWidth(Text);
    }
    FCanvas->TextOut(X, Y, Text);
}

void TPrint::TextOutAngle(int X, int Y, int Angle, const std::string& Text) {
    FCanvas->TextOutRotated(X, Y, Angle * 10, Text);
}

void TPrint::TextOutVertical(int X, int Y, const std::string& Text, TAlignCode HAlign,
                             TAlignCode VAlign) {
    if (VAlign == 1) {
        Y += FCanvas->TextWidth(Text) / 2;
    } else if (VAlign == 2) {
        Y += FCanvas->TextWidth(Text);
    }
    if (HAlign == 1) {
        X -= FCanvas->TextHeight(Text) / 2;
    } else if (HAlign == 2) {
        X -= FCanvas->TextHeight(Text);
    }
    TextOutAngle(X, Y, 90, Text);
}

void TPrint::DrawBitmap(TCanvas* DC, int X, int Y, int W, int H, const TBitmap& Bitmap) {
    DC->StretchDIBits(X, Y, W, H, Bitmap);
}
