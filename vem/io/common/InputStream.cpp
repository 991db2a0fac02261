#include "io/common/InputStream.h"

size_t InputStream::Read(char* buffer, size_t size) {
    size_t read = 0;
    while (read < size) {
        const size_t n = ReadOnce(buffer + read, size - read);
        read += n;
        if (n == 0 || !Waiting())
            break;
    }
    return read;
}
