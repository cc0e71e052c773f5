# Finds the JDK behind the javac on PATH (FindJNI alone misses it when JAVA_HOME is unset, or may pick
# another installed JDK): sets Java_JAVA_EXECUTABLE, Java_JAVAC_EXECUTABLE, JNI_INCLUDE_DIRS,
# JAVA_JVM_LIBRARY and BJ_JDK_FOUND. Included by every folder that builds against JNI.
find_package(Java 11 COMPONENTS Development Runtime QUIET)
set(BJ_JDK_FOUND FALSE)
if(Java_FOUND AND Java_JAVAC_EXECUTABLE)
  get_filename_component(_bj_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_bj_jdk_bin "${_bj_javac}" DIRECTORY)
  get_filename_component(JAVA_HOME "${_bj_jdk_bin}" DIRECTORY)
  # The java next to that javac, so the JVM that runs the tests matches the headers we build against.
  if(EXISTS "${_bj_jdk_bin}/java")
    set(Java_JAVA_EXECUTABLE "${_bj_jdk_bin}/java")
  endif()
  # Only the VM and the headers: a headless JDK has no AWT bridge, and the game never draws through it.
  find_package(JNI QUIET COMPONENTS JVM)
  if(JNI_FOUND)
    set(BJ_JDK_FOUND TRUE)
  endif()
endif()
