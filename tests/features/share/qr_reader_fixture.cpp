// The QR reader of the core share tests, built into this test program too.
#include "../../core/share/qr_reader_fixture.cpp"
