#include "rpeviewer/PrntUtil.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/Rounding.h"

namespace {

// N device pixels at Dev pixels for Log units, as a whole number of logical units.
int ToLogical(int N, int Dev, int Log) {
    if (Dev == 0 || Log == 0) {
        throw EInvalidOp(SInvalidOp);
    }
    const double scale = static_cast<double>(Dev) / Log;
    return static_cast<int>(Round(N / scale));
}

} // namespace

void TPrint::SetLogicalSize(int W, int H) {
    FLogWidth = W;
    FLogHeight = H;
}

void TPrint::SetMapping(TCanvas* DC, int DevW, int DevH) {
    FDevWidth = DevW;
    FDevHeight = DevH;
    DC->SetMapMode(MM_ANISOTROPIC);
    DC->SetViewportOrg(0, 0);
    DC->SetViewportExt(DevW, DevH);
    DC->SetWindowOrg(FOriginX, FOriginY);
    DC->SetWindowExt(FLogWidth, FLogHeight);
}

int TPrint::DeviceToLogicalX(int N) const {
    return ToLogical(N, FDevWidth, FLogWidth);
}

int TPrint::DeviceToLogicalY(int N) const {
    return ToLogical(N, FDevHeight, FLogHeight);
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
