#pragma once

namespace tarrowby {

// Hands memory the program has freed back to the system. A replaced
// document frees tens of megabytes in one go; without this the C library
// keeps them for later, and the program's footprint stays at its peak
// after every Open.
void ReleaseFreedMemory();

}  // namespace tarrowby
