// The entry of the programs that link one layer of src/ whole and nothing
// above it; they are built, never run.
int main()
{
    return 0;
}
