// Result codes of the user interface's operations (the platform's HRESULT
// values), under names clear of any system macros.
#pragma once
#include <cstdint>

#include "platform/xaml/types.h"

using HRESULT = plat::xaml::HRESULT;

inline constexpr HRESULT kHrOk = plat::xaml::kOk, kHrFalse = plat::xaml::kFalse, kHrFail = plat::xaml::kFail,
                         kHrInvalidArg = plat::xaml::kInvalidArg, kHrPointer = plat::xaml::kPointer,
                         kHrNotImpl = plat::xaml::kNotImpl, kHrOutOfMemory = plat::xaml::kOutOfMemory;
inline constexpr HRESULT kHrUnexpected = static_cast<HRESULT>(0x8000FFFFu);

constexpr bool HrFailed(HRESULT hr) { return hr < 0; }
