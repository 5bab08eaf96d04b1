/* Writes how Windows reads and writes each ANSI code page the program supports, as lines of
 * text for tools/code_page_tables.py:
 *
 *   cp C                     a code page follows
 *   lead B                   byte B begins a two-byte character
 *   byte B U...              byte B alone reads as the UTF-16 units U (MultiByteToWideChar
 *                            as the program calls it: in a one-byte code page FFFD where
 *                            MB_ERR_INVALID_CHARS refuses the byte, in a two-byte one without
 *                            flags)
 *   pair L T U...            lead byte L and trail byte T read as U (no flags)
 *   fit U B...               unit U is written as bytes B by WideCharToMultiByte without
 *                            flags (best fit), listed only where B is not "?"
 *   exact U B...             the same with WC_NO_BEST_FIT_CHARS and "?" for what is missing,
 *                            listed only where it differs from the best-fit bytes
 *
 * All numbers are hexadecimal. Built with MinGW-w64 and run under Wine.
 */
#include <stdio.h>
#include <windows.h>

static const unsigned kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,
                                      1252, 1253, 1254, 1255, 1256, 1257, 1258};

static void PrintUnits(const WCHAR* units, int count) {
  for (int i = 0; i < count; ++i) printf(" %X", (unsigned)units[i]);
  printf("\n");
}

static int Encode(unsigned code_page, DWORD flags, WCHAR unit, unsigned char* bytes) {
  const char* missing = flags ? "?" : NULL;
  return WideCharToMultiByte(code_page, flags, &unit, 1, (char*)bytes, 8, missing, NULL);
}

static void PrintBytes(const char* kind, WCHAR unit, const unsigned char* bytes, int count) {
  printf("%s %X", kind, (unsigned)unit);
  for (int i = 0; i < count; ++i) printf(" %X", bytes[i]);
  printf("\n");
}

int main(void) {
  for (size_t c = 0; c < sizeof kCodePages / sizeof kCodePages[0]; ++c) {
    const unsigned code_page = kCodePages[c];
    printf("cp %u\n", code_page);
    for (int b = 1; b < 256; ++b) {
      if (IsDBCSLeadByteEx(code_page, (BYTE)b)) printf("lead %X\n", b);
    }
    CPINFO info;
    GetCPInfo(code_page, &info);
    const DWORD byte_flags = info.MaxCharSize == 1 ? MB_ERR_INVALID_CHARS : 0;
    for (int b = 0; b < 256; ++b) {
      const char byte = (char)b;
      WCHAR units[4];
      int count = MultiByteToWideChar(code_page, byte_flags, &byte, 1, units, 4);
      if (count <= 0) {
        units[0] = 0xFFFD;
        count = 1;
      }
      printf("byte %X", b);
      PrintUnits(units, count);
    }
    for (int lead = 1; lead < 256; ++lead) {
      if (!IsDBCSLeadByteEx(code_page, (BYTE)lead)) continue;
      for (int trail = 0; trail < 256; ++trail) {
        const char pair[2] = {(char)lead, (char)trail};
        WCHAR units[4];
        const int count = MultiByteToWideChar(code_page, 0, pair, 2, units, 4);
        printf("pair %X %X", lead, trail);
        PrintUnits(units, count);
      }
    }
    for (unsigned u = 0; u < 0x10000; ++u) {
      unsigned char fit[8];
      unsigned char exact[8];
      const int fit_count = Encode(code_page, 0, (WCHAR)u, fit);
      const int exact_count = Encode(code_page, WC_NO_BEST_FIT_CHARS, (WCHAR)u, exact);
      if (!(fit_count == 1 && fit[0] == '?')) PrintBytes("fit", (WCHAR)u, fit, fit_count);
      if (exact_count != fit_count || memcmp(exact, fit, (size_t)fit_count) != 0) {
        PrintBytes("exact", (WCHAR)u, exact, exact_count);
      }
    }
  }
  return 0;
}
