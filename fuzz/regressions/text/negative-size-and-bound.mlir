func.func private @f(!velk.array<-2 x i8>, !velk.uarray<-2 x i8>, !velk.queue<i1, -1>)
