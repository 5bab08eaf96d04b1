// Identifiers of the window program's resources, shared by resources.rc and the code.
#pragma once

#define IDI_QUORVANE 1
#define IDD_ABOUTBOX 100
#define IDC_ABOUT_PANEL 101
#define IDC_ABOUT_ICON 102
#define IDC_ABOUT_PRODUCT 103
#define IDC_ABOUT_VERSION 104
#define IDC_ABOUT_COPYRIGHT 105
#define IDC_ABOUT_COMMENTS 106
