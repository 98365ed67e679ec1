#pragma once

// How many exceptions reached Qt's event delivery so far in this test program; the library
// lets none through.
int EscapedExceptions();
