# Shared by the portable Linux scripts (sourced, not run): which libraries
# stay the host's.

# - glibc (the loader, libc, libm and the rest): it cannot be carried, the
#   loader is the host's whatever the program says.
# - libstdc++ and libgcc_s: in every base system, backward compatible, and
#   the host's graphics driver may need a newer one than ours in the same
#   process.
# - libGL/EGL and the libraries that select and drive the host's GPU (GLVND's
#   dispatch, libdrm, gbm, Vulkan, wayland-egl): they must match its driver.
# The X server, its keyboard and locale data and fontconfig's configuration
# (/etc/fonts) are the host's as files, not libraries. Everything else is
# carried: the X and Wayland client libraries, fontconfig, freetype,
# harfbuzz, GLib, ICU, D-Bus, zlib.
civ_host_lib='^(ld-linux-x86-64\.so\.2|libc\.so\.6|libm\.so\.6|libmvec\.so\.1|libpthread\.so\.0|libdl\.so\.2|librt\.so\.1|libresolv\.so\.2|libutil\.so\.1|libanl\.so\.1|libnss_.*|libthread_db\.so\.1|libBrokenLocale\.so\.1|libc_malloc_debug\.so\.0|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libGL\.so\.1|libEGL\.so\.1|libGLX\.so\.0|libOpenGL\.so\.0|libGLdispatch\.so\.0|libGLESv1_CM\.so\.1|libGLESv2\.so\.2|libdrm\.so\.2|libgbm\.so\.1|libvulkan\.so\.1|libwayland-egl\.so\.1)$'

# The newest symbol versions the host must provide: glibc's of Debian 12,
# and the C++ runtime of its GCC 12, which stays the host's too.
civ_max_glibc=2.36
civ_max_glibcxx=3.4.30
civ_max_cxxabi=1.3.13
civ_max_gcc=12.0.0
