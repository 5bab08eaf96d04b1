// Prints the settings that Windows gives a program in its locale, on one line: the ANSI code
// page, the system default language identifier and the user's decimal separator, as
// "code page 1253, language 0x0408, decimal separator ,". Under Wine they follow LANG, and
// fall back to 1252, 0x0409 and "." when its locale is not generated on the machine; the
// comparison of the Windows build with Linux's checks them before it compares in a locale.
#include <windows.h>

#include <cstdio>

int main() {
  wchar_t separator[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  char utf8[32] = {};
  WideCharToMultiByte(CP_UTF8, 0, separator, -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("code page %u, language 0x%04X, decimal separator %s\n", GetACP(),
              static_cast<unsigned>(GetSystemDefaultLangID()), utf8);
  return 0;
}
