// Benchmark: one bridge call through JNI into the recording Java host, in a JVM this program creates.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <cstdio>
#include <string>

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

// One VM per process (JNI allows no second), created on first use with the recording host classes.
JNIEnv* recordingHostVm() {
    static JNIEnv* env = [] {
        std::string classPath = "-Djava.class.path=" BJ_HOST_CLASSES;
        JavaVMOption options[1];
        options[0].optionString = classPath.data();
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &args) != JNI_OK) {
            std::fprintf(stderr, "JNI_CreateJavaVM failed\n");
            return static_cast<JNIEnv*>(nullptr);
        }
        // As System.loadLibrary would, so the library stores the VM and caches the host classes.
        JNI_OnLoad(vm, nullptr);
        return created;
    }();
    return env;
}

// The recording host keeps every call; empty it now and then outside the timed part.
void forgetRecordedCalls(JNIEnv* env) {
    jclass calls = env->FindClass("bjtest/HostCalls");
    jmethodID clear = env->GetStaticMethodID(calls, "clear", "()V");
    env->CallStaticVoidMethod(calls, clear);
    env->DeleteLocalRef(calls);
}

template <class Call>
void runBridgeCall(benchmark::State& state, Call call) {
    JNIEnv* env = recordingHostVm();
    if (env == nullptr) {
        state.SkipWithError("no JVM");
        return;
    }
    int sinceClear = 0;
    for (auto _ : state) {
        call();
        if (++sinceClear == 4096) {
            state.PauseTiming();
            forgetRecordedCalls(env);
            sinceClear = 0;
            state.ResumeTiming();
        }
    }
    forgetRecordedCalls(env);
}

void BM_RemoveAdsThroughJni(benchmark::State& state) {
    runBridgeCall(state, [] { removeAdsJNI(); });
}
BENCHMARK(BM_RemoveAdsThroughJni);

void BM_ShowBannerWithUnitIdThroughJni(benchmark::State& state) {
    runBridgeCall(state, [] { showBannerAdsJNI(12, 640, 468, 60, "0123456789abcdef"); });
}
BENCHMARK(BM_ShowBannerWithUnitIdThroughJni);

void BM_GetIntThroughJni(benchmark::State& state) {
    runBridgeCall(state, [] { benchmark::DoNotOptimize(getIntJNI("credits", 1000)); });
}
BENCHMARK(BM_GetIntThroughJni);

}  // namespace
