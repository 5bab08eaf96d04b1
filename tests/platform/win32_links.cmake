# Makes the links that the Windows file tests need, on the host's file system: Wine makes no
# reparse points of its own, but shows the host's link to a folder as one (a link to a file it
# shows as the file itself). Run as cmake -Dfolder=FOLDER -P win32_links.cmake.
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}/ZOKA" "${folder}/list/a-folder")
file(WRITE "${folder}/list/b-file" "12345")
file(CREATE_LINK "${folder}/ZOKA" "${folder}/linked" SYMBOLIC)
file(CREATE_LINK "${folder}/ZOKA" "${folder}/N.txt" SYMBOLIC)
file(CREATE_LINK "${folder}/ZOKA" "${folder}/t.vxq" SYMBOLIC)
file(CREATE_LINK "${folder}/list/b-file" "${folder}/list/c-link" SYMBOLIC)
file(CREATE_LINK "${folder}/list/a-folder" "${folder}/list/d-folder-link" SYMBOLIC)
file(CREATE_LINK "${folder}/gone" "${folder}/dangling" SYMBOLIC)
